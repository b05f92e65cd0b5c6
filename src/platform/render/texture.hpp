// Pixels that sprites draw from. The renderer uploads them to the GPU (or the software renderer's
// surface) on first use and again after SetPixels. A painted texture draws its pixels only when
// they are first needed and lets them go once the renderer holds its copy, painting them again if
// they are ever asked for: art that no screen shows yet costs nothing, and shown art is held once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "bitmap.hpp"

namespace engine {

class Texture {
public:
    explicit Texture(Bitmap image);
    /// `width` × `height` pixels that `paint` draws (the same picture every time it is called).
    Texture(int width, int height, std::function<Bitmap()> paint);
    static std::shared_ptr<Texture> Create(Bitmap image) { return std::make_shared<Texture>(std::move(image)); }
    static std::shared_ptr<Texture> Painted(int width, int height, std::function<Bitmap()> paint) {
        return std::make_shared<Texture>(width, height, std::move(paint));
    }

    int width() const { return width_; }
    int height() const { return height_; }
    /// The pixels, painted first if they are not in memory.
    const Bitmap& image() const;
    /// Whether the pixels are in memory now.
    bool holdsPixels() const { return !image_.empty(); }
    /// Replaces the pixels (and the painter, if any); the next frame draws the new ones.
    void SetPixels(Bitmap image);
    /// The renderer has made its copy: a painted texture lets its pixels go, any other keeps them.
    void Uploaded() const;

    /// Unique for the process; the renderer's upload cache is keyed by it.
    uint64_t id() const { return id_; }
    /// Grows with every SetPixels.
    uint64_t version() const { return version_; }

private:
    mutable Bitmap image_;
    int width_, height_;
    std::function<Bitmap()> paint_;
    uint64_t id_;
    uint64_t version_ = 0;
};

}  // namespace engine
