// Texture identity: a process-wide counter, never reused, so a stale upload is never mistaken
// for a live one.
#include "texture.hpp"

namespace engine {
namespace {
uint64_t nextTextureId = 1;
}

Texture::Texture(Bitmap image) : image_(std::move(image)), id_(nextTextureId++) {}

void Texture::SetPixels(Bitmap image) {
    image_ = std::move(image);
    ++version_;
}

}  // namespace engine
