// A small anti-aliased rasteriser for the procedural art. Shapes are signed-distance functions in
// pixels (negative inside), so every edge gets exact one-pixel anti-aliasing at any size; paints
// are flat colours or linear/radial gradients; soft shadows widen the edge into a blur.
#pragma once

#include <span>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/render/bitmap.hpp"

namespace engine::art {

/// What fills a shape: a flat colour or a gradient between two colours, in pixel coordinates.
struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Color a, b;
    Vector2 from, to;  ///< linear: the ends; radial: the centre (`from`) and `to.x` the radius

    static Paint Solid(Color c) { return {Kind::Solid, c, c, {}, {}}; }
    static Paint Linear(Vector2 from, Color a, Vector2 to, Color b) { return {Kind::Linear, a, b, from, to}; }
    static Paint Radial(Vector2 centre, float radius, Color inner, Color outer) {
        return {Kind::Radial, inner, outer, centre, {radius, 0}};
    }
    /// The paint's colour at pixel point `p`.
    Color At(Vector2 p) const;
};

/// Signed distances in pixels: negative inside, zero on the edge.
namespace sd {
float Circle(Vector2 p, Vector2 centre, float radius);
/// A box of half extents `half` with corners rounded by `radius`.
float RoundedBox(Vector2 p, Vector2 centre, Vector2 half, float radius);
/// Distance to the segment a–b (a capsule when `radius` is subtracted).
float Segment(Vector2 p, Vector2 a, Vector2 b);
float Capsule(Vector2 p, Vector2 a, Vector2 b, float radius);
/// A simple polygon given by its corners in order (either winding).
float Polygon(Vector2 p, std::span<const Vector2> corners);
/// A ring of centre radius `radius` and width `width`.
float Ring(Vector2 p, Vector2 centre, float radius, float width);
inline float Union(float a, float b) { return std::min(a, b); }
inline float Intersect(float a, float b) { return std::max(a, b); }
inline float Subtract(float a, float b) { return std::max(a, -b); }
}  // namespace sd

/// The corners of a star with `points` tips, the first pointing up (y down in pixels).
std::vector<Vector2> StarCorners(Vector2 centre, float outer, float inner, int points, float turn = 0);

/// Lighter (t > 0, towards white) or darker (t < 0, towards black) by the fraction |t|.
Color Shade(Color c, float t);

/// A premultiplied float picture that shapes are painted into, then turned into an Bitmap.
class Canvas {
public:
    Canvas(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    /// Paints the inside of `shape` (pixel point → signed distance) with `paint` times `opacity`.
    template <class Shape>
    void Fill(Shape&& shape, const Paint& paint, float opacity = 1) {
        Cover([&](Vector2 p) { return Mathf::Clamp01(0.5f - shape(p)); }, paint, opacity);
    }
    /// Paints a band `width` pixels wide centred on the shape's edge.
    template <class Shape>
    void Stroke(Shape&& shape, float width, const Paint& paint, float opacity = 1) {
        Cover([&](Vector2 p) { return Mathf::Clamp01(0.5f - (std::abs(shape(p)) - width * 0.5f)); }, paint, opacity);
    }
    /// A soft shadow or glow: the shape's edge spread over `blur` pixels on either side.
    template <class Shape>
    void Shadow(Shape&& shape, float blur, Color color) {
        Cover([&](Vector2 p) { return 1 - SmoothStep(-blur, blur, shape(p)); }, Paint::Solid(color), 1);
    }
    /// Paints through a coverage mask (its alpha channel) placed with its top left at (x, y).
    void FillMask(const Bitmap& mask, int x, int y, const Paint& paint, float opacity = 1);
    /// A soft shadow of a mask: its alpha blurred by about `blur` pixels, offset by (x, y).
    void ShadowMask(const Bitmap& mask, int x, int y, float blur, Color color);
    /// Draws an image over the canvas with its top left at (x, y).
    void DrawImage(const Bitmap& image, int x, int y, float opacity = 1);

    Bitmap ToImage() const;
    static float SmoothStep(float e0, float e1, float x);

private:
    template <class Coverage>
    void Cover(Coverage&& coverage, const Paint& paint, float opacity) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const Vector2 p{x + 0.5f, y + 0.5f};
                const float c = coverage(p) * opacity;
                if (c > 0) Blend(x, y, paint.At(p), c);
            }
    }
    void Blend(int x, int y, Color straight, float coverage);

    int width_, height_;
    std::vector<Color> px_;  // premultiplied
};

}  // namespace engine::art
