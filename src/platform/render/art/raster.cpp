// Distance functions, gradients and premultiplied compositing for the procedural art.
#include "raster.hpp"

#include <algorithm>
#include <cmath>

namespace engine::art {
namespace {

// Shapes, gradients and masks all end up as coverage that Canvas::Blend composites into one
// premultiplied float buffer. The sd functions return distances that the canvas turns into
// coverage, Paint::At gives the colour at the same pixel centre, and ToImage undoes the
// premultiplication at the end. Because each call blends over what is already there, the order of
// calls is the stacking order. FillMask, ShadowMask and DrawImage clip to the canvas themselves,
// since Blend does no bounds check.
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

// A separable box blur of one float channel; two passes approach a Gaussian.
void BoxBlur(std::vector<float>& v, int w, int h, int r) {
    // A radius of zero or less leaves the data untouched. Rows go into tmp and columns come back
    // into v, as averaging in place would read values already blurred. Reads past a border repeat
    // the border pixel. With r = 1 each value becomes the mean of 3, and two passes spread it 2
    // pixels.
    if (r <= 0) return;
    std::vector<float> tmp(v.size());
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float s = 0;
                for (int k = -r; k <= r; ++k) s += v[size_t(y * w + std::clamp(x + k, 0, w - 1))];
                tmp[size_t(y * w + x)] = s / float(2 * r + 1);
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float s = 0;
                for (int k = -r; k <= r; ++k) s += tmp[size_t(std::clamp(y + k, 0, h - 1) * w + x)];
                v[size_t(y * w + x)] = s / float(2 * r + 1);
            }
    }
}

}  // namespace

Color Paint::At(Vector2 p) const {
    float t = 0;
    if (kind == Kind::Linear) {
        // The point is projected onto the from–to line, so t is 0 at `from` and 1 at `to`. A
        // zero-length line or radius gives t = 0, hence colour a, instead of a division by zero.
        const Vector2 d = to - from;
        const float len2 = Dot(d, d);
        t = len2 > 0 ? Dot(p - from, d) / len2 : 0;
    } else if (kind == Kind::Radial) {
        t = to.x > 0 ? (p - from).Magnitude() / to.x : 0;
    } else {
        return a;
    }
    return Color::Lerp(a, b, t);
}

namespace sd {

float Circle(Vector2 p, Vector2 c, float r) { return (p - c).Magnitude() - r; }

float RoundedBox(Vector2 p, Vector2 c, Vector2 half, float r) {
    // The box is shrunk by r, measured, then grown by r, which rounds the corners. With half 10
    // and r = 2, the centre gives -8 - 2 = -10 and the middle of a side 2 - 2 = 0.
    const float qx = std::abs(p.x - c.x) - half.x + r, qy = std::abs(p.y - c.y) - half.y + r;
    const float outside = Vector2(std::max(qx, 0.0f), std::max(qy, 0.0f)).Magnitude();
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

float Segment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 pa = p - a, ba = b - a;
    const float len2 = Dot(ba, ba);
    // Clamping h keeps the nearest point between the ends; a segment of no length acts as the
    // point a.
    const float h = len2 > 0 ? Mathf::Clamp01(Dot(pa, ba) / len2) : 0;
    return (pa - ba * h).Magnitude();
}

float Capsule(Vector2 p, Vector2 a, Vector2 b, float r) { return Segment(p, a, b) - r; }

float Polygon(Vector2 p, std::span<const Vector2> v) {
    const size_t n = v.size();
    // Neighbouring corners must differ, because each edge's squared length is a divisor below.
    // Distances stay squared until the return, so one square root is enough.
    float d = Dot(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        const Vector2 e = v[j] - v[i], w = p - v[i];
        const Vector2 b = w - e * Mathf::Clamp01(Dot(w, e) / Dot(e, e));
        d = std::min(d, Dot(b, b));
        // An edge that crosses the point's horizontal line on one side flips the sign. Pairing >=
        // with < counts a corner lying exactly on that line once, not twice.
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

float Ring(Vector2 p, Vector2 c, float r, float w) { return std::abs((p - c).Magnitude() - r) - w * 0.5f; }

}  // namespace sd

std::vector<Vector2> StarCorners(Vector2 c, float outer, float inner, int points, float turn) {
    std::vector<Vector2> out;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate in equal steps: 4 points give 8 corners 45 degrees apart.
        const float a = turn + Mathf::PI * float(i) / float(points);
        const float r = (i % 2 == 0) ? outer : inner;
        out.push_back({c.x + r * std::sin(a), c.y - r * std::cos(a)});
    }
    return out;
}

Color Shade(Color c, float t) {
    const Color target = t >= 0 ? Color(1, 1, 1, c.a) : Color(0, 0, 0, c.a);
    return Color::Lerp(c, target, std::abs(t));
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), px_(size_t(width) * size_t(height), Color::clear()) {}

float Canvas::SmoothStep(float e0, float e1, float x) {
    // The two edges must differ, as their gap is the divisor.
    const float t = Mathf::Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

void Canvas::Blend(int x, int y, Color s, float coverage) {
    Color& d = px_[size_t(y) * size_t(width_) + size_t(x)];
    // The source is straight and the buffer premultiplied: opaque white at coverage 0.5 over clear
    // stores 0.5 in all four channels.
    const float a = s.a * coverage;
    d.r = s.r * a + d.r * (1 - a);
    d.g = s.g * a + d.g * (1 - a);
    d.b = s.b * a + d.b * (1 - a);
    d.a = a + d.a * (1 - a);
}

void Canvas::FillMask(const Bitmap& mask, int x0, int y0, const Paint& paint, float opacity) {
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) {
            const int cx = x0 + x, cy = y0 + y;
            if (cx < 0 || cy < 0 || cx >= width_ || cy >= height_) continue;
            const float c = mask.At(x, y)[3] / 255.0f * opacity;
            if (c > 0) Blend(cx, cy, paint.At({cx + 0.5f, cy + 0.5f}), c);
        }
}

void Canvas::ShadowMask(const Bitmap& mask, int x0, int y0, float blur, Color color) {
    const int r = std::max(1, int(blur * 0.5f));
    // Two passes reach 2r pixels, so this margin holds the whole blur and keeps the border at
    // zero. A blur of 10 gives r = 5 and pad = 11.
    const int pad = 2 * r + 1, w = mask.width + 2 * pad, h = mask.height + 2 * pad;
    std::vector<float> a(size_t(w) * size_t(h), 0);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) a[size_t((y + pad) * w + x + pad)] = mask.At(x, y)[3] / 255.0f;
    BoxBlur(a, w, h, r);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int cx = x0 - pad + x, cy = y0 - pad + y;
            if (cx < 0 || cy < 0 || cx >= width_ || cy >= height_) continue;
            const float c = a[size_t(y * w + x)];
            if (c > 0) Blend(cx, cy, color, c);
        }
}

void Canvas::DrawImage(const Bitmap& image, int x0, int y0, float opacity) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const int cx = x0 + x, cy = y0 + y;
            if (cx < 0 || cy < 0 || cx >= width_ || cy >= height_) continue;
            const Color c = image.Get(x, y);
            // The image's alpha moves into the coverage; left in the colour as well, it would be
            // applied twice.
            if (c.a > 0) Blend(cx, cy, c.WithAlpha(1), c.a * opacity);
        }
}

Bitmap Canvas::ToImage() const {
    Bitmap out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const Color& p = px_[size_t(y) * size_t(width_) + size_t(x)];
            // Clear pixels are skipped because dividing by their alpha would be 0 / 0.
            if (p.a <= 0) continue;
            out.Set(x, y, {p.r / p.a, p.g / p.a, p.b / p.a, p.a});
        }
    return out;
}

}  // namespace engine::art
