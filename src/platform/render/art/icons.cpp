// Each icon is one signed-distance shape in unit coordinates (0..1 across the icon), so that the
// shadow, the fill and the size all come from the same function.
#include "icons.hpp"

#include <cmath>
#include <functional>

#include "raster.hpp"

namespace engine::art {
namespace {

using Shape = std::function<float(Vector2)>;  // unit coordinates in, unit distance out

// Takes two opposite corners and turns them into the centre and half size: 0.26 to 0.42 across
// gives centre 0.34 and half width 0.08. Expects x0 < x1 and y0 < y1.
float Box(Vector2 p, float x0, float y0, float x1, float y1, float r) {
    return sd::RoundedBox(p, {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}, {(x1 - x0) * 0.5f, (y1 - y0) * 0.5f}, r);
}

float Speaker(Vector2 p) {
    const std::array<Vector2, 6> cone = {Vector2{0.14f, 0.38f}, {0.3f, 0.38f}, {0.5f, 0.2f},
                                         {0.5f, 0.8f},          {0.3f, 0.62f}, {0.14f, 0.62f}};
    // Taking 0.03 off the distance moves the outline out by that much and rounds its corners: the
    // left edge goes from 0.14 to 0.11.
    return sd::Polygon(p, cone) - 0.03f;
}

// The right-hand part of a ring, as a sound wave.
float Wave(Vector2 p, float radius) {
    const float ring = sd::Ring(p, {0.44f, 0.5f}, radius, 0.07f);
    // The wedge opens about 40 degrees up and down from the ring's centre. Its far side, at 1.2,
    // lies outside the icon, so only the two slanted sides cut the ring.
    const std::array<Vector2, 3> wedge = {Vector2{0.44f, 0.5f}, {1.2f, -0.15f}, {1.2f, 1.15f}};
    return sd::Intersect(ring, sd::Polygon(p, wedge));
}

// `half` is the reach along each axis, not the stroke's length: 0.2 around 0.5 runs from 0.3 to
// 0.7 both ways.
float Cross(Vector2 p, Vector2 c, float half, float width) {
    return sd::Union(sd::Capsule(p, {c.x - half, c.y - half}, {c.x + half, c.y + half}, width),
                     sd::Capsule(p, {c.x - half, c.y + half}, {c.x + half, c.y - half}, width));
}

float Restart(Vector2 p) {
    const Vector2 c{0.5f, 0.53f};
    const float ring = sd::Ring(p, c, 0.27f, 0.1f);
    // The gap of the arc sits at the top right; the arrow head closes it.
    const std::array<Vector2, 3> gap = {c, Vector2{0.62f, -0.3f}, Vector2{1.3f, 0.25f}};
    const float arc = sd::Subtract(ring, sd::Polygon(p, gap));
    // The base at x = 0.5 spans 0.1 to 0.42, so its middle, 0.26, meets the top of the ring at
    // 0.53 - 0.27. The head is joined after the gap is cut, or the gap would take most of it away.
    const std::array<Vector2, 3> head = {Vector2{0.5f, 0.1f}, Vector2{0.72f, 0.27f}, Vector2{0.5f, 0.42f}};
    return sd::Union(arc, sd::Polygon(p, head) - 0.02f);
}

float Share(Vector2 p) {
    const Vector2 a{0.3f, 0.5f}, b{0.7f, 0.27f}, c{0.7f, 0.73f};
    float d = sd::Union(sd::Capsule(p, a, b, 0.04f), sd::Capsule(p, a, c, 0.04f));
    for (Vector2 n : {a, b, c}) d = sd::Union(d, sd::Circle(p, n, 0.11f));
    return d;
}

float Leaderboard(Vector2 p) {
    // y grows downwards, so a smaller top makes a taller bar. All three stand on 0.8: the middle
    // one is 0.56 high, the left 0.36 and the right 0.24.
    float d = Box(p, 0.39f, 0.24f, 0.61f, 0.8f, 0.04f);
    d = sd::Union(d, Box(p, 0.14f, 0.44f, 0.36f, 0.8f, 0.04f));
    return sd::Union(d, Box(p, 0.64f, 0.56f, 0.86f, 0.8f, 0.04f));
}

float Edit(Vector2 p) {
    // A pencil at 45 degrees: body from the top right down to the tip at the bottom left.
    const Vector2 tip{0.2f, 0.8f}, u{0.7071f, -0.7071f}, n{0.7071f, 0.7071f};
    // u and n are perpendicular and of unit length, so lengths along and across the pencil keep
    // their size: at(0.72, 0) is about (0.71, 0.29).
    auto at = [&](float along, float across) { return tip + u * along + n * across; };
    const std::array<Vector2, 5> body = {at(0, 0), at(0.16f, -0.1f), at(0.72f, -0.1f), at(0.72f, 0.1f),
                                         at(0.16f, 0.1f)};
    const float pencil = sd::Polygon(p, body) - 0.015f;
    // Reaches 0.2 to each side, past the body's 0.1, so the cut goes right through and sets the
    // pencil's end apart.
    const float notch = sd::Capsule(p, at(0.57f, -0.2f), at(0.57f, 0.2f), 0.025f);
    return sd::Subtract(pencil, notch);
}

float Gear(Vector2 p) {
    const Vector2 c{0.5f, 0.5f};
    float d = sd::Circle(p, c, 0.27f);
    constexpr int kTeeth = 8;
    for (int k = 0; k < kTeeth; ++k) {
        const float a = float(k) * 6.2831853f / kTeeth;
        const Vector2 u{std::cos(a), std::sin(a)};
        // Each tooth starts at 0.2, inside the disc of 0.27, so no seam shows between them. Tooth
        // 2 is at a quarter turn and points down.
        d = sd::Union(d, sd::Capsule(p, c + u * 0.2f, c + u * 0.34f, 0.065f));
    }
    return sd::Subtract(d, sd::Circle(p, c, 0.11f));
}

Shape ShapeOf(Icon icon) {
    switch (icon) {
        case Icon::Pause:
            return [](Vector2 p) {
                return sd::Union(Box(p, 0.26f, 0.2f, 0.42f, 0.8f, 0.06f), Box(p, 0.58f, 0.2f, 0.74f, 0.8f, 0.06f));
            };
        case Icon::SoundOn:
            return [](Vector2 p) { return sd::Union(Speaker(p), sd::Union(Wave(p, 0.2f), Wave(p, 0.34f))); };
        case Icon::SoundOff:
            return [](Vector2 p) { return sd::Union(Speaker(p), Cross(p, {0.71f, 0.5f}, 0.1f, 0.045f)); };
        case Icon::Restart: return Restart;
        case Icon::Rate:
            return [](Vector2 p) {
                // Static, so the corners are worked out once and not for every point the canvas
                // asks about.
                static const auto star = StarCorners({0.5f, 0.53f}, 0.4f, 0.17f, 5);
                return sd::Polygon(p, star) - 0.03f;
            };
        case Icon::Share: return Share;
        case Icon::Leaderboard: return Leaderboard;
        case Icon::Close: return [](Vector2 p) { return Cross(p, {0.5f, 0.5f}, 0.2f, 0.07f); };
        case Icon::Edit: return Edit;
        case Icon::Gear: return Gear;
    }
    // A value outside the cases gets a shape that is outside everywhere, and so no visible fill.
    return [](Vector2) { return 1.0f; };
}

}  // namespace

Bitmap DrawIcon(Icon icon, int px) {
    const float s = float(px);
    const Shape unit = ShapeOf(icon);
    // Points are divided by the size and distances multiplied back, so the canvas gets pixels:
    // 0.01 at 128 pixels is 1.28. `px` must be above 0.
    auto shape = [&](Vector2 p) { return unit(p / s) * s; };
    Canvas c(px, px);
    // Drawn before the fill, which then covers it. Subtracting from the point moves the shadow
    // down, by 3.2 pixels at 128.
    c.Shadow([&](Vector2 p) { return shape(p - Vector2(0, 0.025f * s)); }, 0.03f * s, Color::Hex(0x0B0E1A, 0.35f));
    c.Fill(shape, Paint::Solid(Color::white()));
    return c.ToImage();
}

const char* IconName(Icon icon) {
    switch (icon) {
        case Icon::Pause: return "pause";
        case Icon::SoundOn: return "sound-on";
        case Icon::SoundOff: return "sound-off";
        case Icon::Restart: return "restart";
        case Icon::Rate: return "rate";
        case Icon::Share: return "share";
        case Icon::Leaderboard: return "leaderboard";
        case Icon::Close: return "close";
        case Icon::Edit: return "edit";
        case Icon::Gear: return "gear";
    }
    return "icon";
}

}  // namespace engine::art
