// Texture identity: a process-wide counter, never reused, so a stale upload is never mistaken
// for a live one.
#include "texture.hpp"

#include <cassert>

namespace engine {
namespace {
uint64_t nextTextureId = 1;
}

Texture::Texture(Bitmap image)
    : image_(std::move(image)), width_(image_.width), height_(image_.height), id_(nextTextureId++) {}

Texture::Texture(int width, int height, std::function<Bitmap()> paint)
    : width_(width), height_(height), paint_(std::move(paint)), id_(nextTextureId++) {}

const Bitmap& Texture::image() const {
    if (image_.empty() && paint_) {
        image_ = paint_();
        assert(image_.width == width_ && image_.height == height_ && "a painter drew another size than it promised");
    }
    return image_;
}

void Texture::SetPixels(Bitmap image) {
    image_ = std::move(image);
    width_ = image_.width;
    height_ = image_.height;
    paint_ = nullptr;
    ++version_;
}

void Texture::Uploaded() const {
    if (paint_) image_ = Bitmap();
}

}  // namespace engine
