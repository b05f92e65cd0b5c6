// Pixels that sprites draw from. The picture stays in memory; the renderer uploads it to the GPU
// (or the software renderer's surface) on first use and again after SetPixels.
#pragma once

#include <cstdint>
#include <memory>

#include "bitmap.hpp"

namespace engine {

class Texture {
public:
    explicit Texture(Bitmap image);
    static std::shared_ptr<Texture> Create(Bitmap image) { return std::make_shared<Texture>(std::move(image)); }

    int width() const { return image_.width; }
    int height() const { return image_.height; }
    const Bitmap& image() const { return image_; }
    /// Replaces the pixels; the next frame draws the new ones.
    void SetPixels(Bitmap image);

    /// Unique for the process; the renderer's upload cache is keyed by it.
    uint64_t id() const { return id_; }
    /// Grows with every SetPixels.
    uint64_t version() const { return version_; }

private:
    Bitmap image_;
    uint64_t id_;
    uint64_t version_ = 0;
};

}  // namespace engine
