// Straight-alpha "over" compositing of one RGBA8 image onto another.
#include "bitmap.hpp"

#include <algorithm>

namespace engine {
namespace {

// Clamping first keeps a value outside 0 to 1 from wrapping in the byte; 0.5 becomes 127.5 and
// rounds up to 128.
uint8_t ToByte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

Color Bitmap::Get(int x, int y) const {
    const uint8_t* p = At(x, y);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Bitmap::Set(int x, int y, Color c) {
    uint8_t* p = At(x, y);
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

void Bitmap::Clear(Color c) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) Set(x, y, c);
}

void Bitmap::DrawOver(const Bitmap& src, int x0, int y0) {
    // Clips in source coordinates: with x0 = -3 the loop starts at source column 3, and an image
    // wholly outside gives empty ranges.
    const int xs = std::max(0, -x0), ys = std::max(0, -y0);
    const int xe = std::min(src.width, width - x0), ye = std::min(src.height, height - y0);
    for (int y = ys; y < ye; ++y) {
        for (int x = xs; x < xe; ++x) {
            const uint8_t* s = src.At(x, y);
            // Besides saving work, this keeps `oa` above zero, so the division below is defined
            // even over a transparent pixel.
            if (s[3] == 0) continue;
            uint8_t* d = At(x0 + x, y0 + y);
            const float sa = s[3] / 255.0f, da = d[3] / 255.0f;
            const float oa = sa + da * (1 - sa);
            for (int k = 0; k < 3; ++k) {
                // Weights each colour by its alpha, then divides by the result's alpha to stay
                // straight; over a transparent pixel the source colour comes through unchanged.
                const float v = (s[k] / 255.0f * sa + d[k] / 255.0f * da * (1 - sa)) / oa;
                d[k] = ToByte(v);
            }
            d[3] = ToByte(oa);
        }
    }
}

}  // namespace engine
