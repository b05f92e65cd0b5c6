// A plain RGBA8 picture in memory: what the procedural art draws into, what the text rasteriser
// hands out and what a screenshot holds before it becomes a PNG.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.hpp"

namespace engine {

struct Bitmap {
    int width = 0;
    int height = 0;
    /// Four bytes a pixel (R, G, B, A, straight alpha), rows from the top.
    std::vector<uint8_t> pixels;

    Bitmap() = default;
    /// A transparent image of `w` × `h` pixels.
    Bitmap(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h) * 4, 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    uint8_t* At(int x, int y) { return &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
    const uint8_t* At(int x, int y) const { return &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
    /// The pixel at (x, y) as a float colour.
    Color Get(int x, int y) const;
    void Set(int x, int y, Color c);
    /// Draws `src` over this image with its top left corner at (x, y), alpha blended, clipped.
    void DrawOver(const Bitmap& src, int x, int y);
    /// Fills every pixel with `c` (no blending).
    void Clear(Color c);
};

}  // namespace engine
