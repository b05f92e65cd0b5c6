// Every sprite is built from a few signed-distance shapes: a body, light from the top left, a
// darker lower edge and a soft shadow, the same recipe throughout so the pieces look of one set.
#include "sprites.hpp"

#include <array>
#include <cmath>

#include "raster.hpp"

namespace engine::art {
namespace {

// Each Draw function makes its own Canvas, describes shapes as lambdas from pixel point to signed
// distance, paints them back to front and returns the canvas as a bitmap. Most geometry is written
// in fractions of the sprite size and scaled by `s`, so proportions hold at any size, while many
// line widths have a floor in pixels so that they survive small sizes. Later paint covers earlier
// paint, so shadows come first and outlines and highlights near the end. Adding to a distance
// shrinks a shape, subtracting grows it, and evaluating it at p minus an offset moves it by that
// offset.
const Color kWhite = Color::white();
const Color kInk = Color::Hex(0x0B0E1A);

Vector2 P(float x, float y, float s) { return {x * s, y * s}; }

// A box given by its corner fractions of the sprite size.
float Box(Vector2 p, float s, float x0, float y0, float x1, float y1, float r) {
    // Corners become the centre and half extents that RoundedBox wants: 0.05 to 0.95 at s = 100
    // gives centre 50 and half extent 45. The radius r is a fraction too.
    return sd::RoundedBox(p, P((x0 + x1) * 0.5f, (y0 + y1) * 0.5f, s), P((x1 - x0) * 0.5f, (y1 - y0) * 0.5f, s), r * s);
}

// Here `at` and `size` are already in pixels. The glow goes under the star and fades to alpha 0
// exactly at its circle's edge, so no rim shows. The opacity is multiplied into the glow's
// gradient but passed to Fill for the star.
void Sparkle(Canvas& c, Vector2 at, float size, float opacity) {
    c.Fill([&](Vector2 p) { return sd::Circle(p, at, size * 1.6f); },
           Paint::Radial(at, size * 1.6f, kWhite.WithAlpha(0.55f * opacity), kWhite.WithAlpha(0)));
    const auto star = StarCorners(at, size, size * 0.22f, 4);
    c.Fill([&](Vector2 p) { return sd::Polygon(p, star); }, Paint::Solid(kWhite), opacity);
}

// The marks, one per gem colour, told apart by outline alone: a dot, a triangle, a ring, a plus,
// a diamond, a square, a cross and a bar, each within `r` of the centre.
float GemMark(Vector2 p, int mark, Vector2 c, float r) {
    // The result is a distance, so one mark can be filled both at its own size and enlarged for a
    // rim.
    switch (mark) {
        case 0: return sd::Circle(p, c, r * 0.62f);
        case 1: {
            const std::array<Vector2, 3> tri = {Vector2{c.x, c.y - r * 0.95f}, Vector2{c.x + r * 0.9f, c.y + r * 0.7f},
                                                Vector2{c.x - r * 0.9f, c.y + r * 0.7f}};
            return sd::Polygon(p, tri);
        }
        // The band runs from 0.48r to 0.76r, leaving a hole that tells it from the dot of case 0.
        case 2: return sd::Ring(p, c, r * 0.62f, r * 0.28f);
        case 3:
            return sd::Union(sd::RoundedBox(p, c, {r * 0.9f, r * 0.24f}, r * 0.08f),
                             sd::RoundedBox(p, c, {r * 0.24f, r * 0.9f}, r * 0.08f));
        case 4: {
            const std::array<Vector2, 4> diamond = {Vector2{c.x, c.y - r}, Vector2{c.x + r * 0.8f, c.y},
                                                    Vector2{c.x, c.y + r}, Vector2{c.x - r * 0.8f, c.y}};
            return sd::Polygon(p, diamond);
        }
        case 5: return sd::RoundedBox(p, c, {r * 0.62f, r * 0.62f}, r * 0.1f);
        case 6: {
            // RoundedBox cannot be turned, so the diagonal bars are capsules between opposite
            // corners of a square.
            const float d = r * 0.68f;
            return sd::Union(sd::Capsule(p, {c.x - d, c.y - d}, {c.x + d, c.y + d}, r * 0.22f),
                             sd::Capsule(p, {c.x - d, c.y + d}, {c.x + d, c.y - d}, r * 0.22f));
        }
        case 7: return sd::RoundedBox(p, c, {r * 0.95f, r * 0.26f}, r * 0.1f);
        // A huge distance counts as outside everywhere, so an unknown mark paints nothing.
        default: return 1e9f;
    }
}

}  // namespace

Bitmap DrawSwitch(int w, int h, bool on, Color track) {
    // The pill keeps 2 pixels clear on every side for its edge and outline, so h must be above 4.
    // Using r as both half height and corner radius makes the ends half circles.
    const float W = float(w), H = float(h), r = H * 0.5f - 2;
    Canvas c(w, h);
    auto pill = [&](Vector2 p) { return sd::RoundedBox(p, {W * 0.5f, H * 0.5f}, {W * 0.5f - 2, r}, r); };
    // `track` colours only the switched-on state; off has a fixed colour.
    c.Fill(pill, Paint::Solid(on ? track : Color::Hex(0x3a4166)));
    c.Stroke(pill, std::max(1.0f, H / 30), Paint::Solid(kWhite.WithAlpha(0.18f)));
    // The knob sits at the centre of an end's half circle, so its gap to the pill is even all
    // round. With w = 100 and h = 60, r is 28 and the knob is at x = 30 when off and 70 when on.
    const Vector2 knob = {on ? W - 2 - r : 2 + r, H * 0.5f};
    c.Shadow([&](Vector2 p) { return sd::Circle(p, knob + Vector2(0, H * 0.04f), r * 0.8f); }, H * 0.06f,
             kInk.WithAlpha(0.5f));
    c.Fill([&](Vector2 p) { return sd::Circle(p, knob, r * 0.8f); }, Paint::Solid(kWhite));
    return c.ToImage();
}

Bitmap DrawFocusRing(int w, int h, float radius, float thickness, Color color) {
    const float W = float(w), H = float(h);
    Canvas c(w, h);
    // The inset of one thickness leaves room for the outer half of the band, which is centred on
    // this box's edge.
    auto box = [&](Vector2 p) {
        return sd::RoundedBox(p, {W * 0.5f, H * 0.5f}, {W * 0.5f - thickness, H * 0.5f - thickness}, radius);
    };
    // Taking the absolute distance turns the filled box into a hollow band. The glow ends 1.5
    // thicknesses inside the box's edge, so the middle of a large enough ring stays clear.
    c.Shadow([&](Vector2 p) { return std::abs(box(p)) - thickness * 0.5f; }, thickness, color.WithAlpha(0.5f));
    c.Fill([&](Vector2 p) { return std::abs(box(p)) - thickness * 0.5f; }, Paint::Solid(color));
    return c.ToImage();
}

Bitmap DrawBlock(Color base, int px, int mark) {
    // The margin m and the bevel width b are fractions. At 100 pixels the body starts at 3.5 and
    // the flat face spans 16.5 to 83.5.
    const float s = float(px), m = 0.035f, b = 0.13f;
    Canvas c(px, px);
    auto outer = [&](Vector2 p) { return Box(p, s, m, m, 1 - m, 1 - m, 0.14f); };
    // This body also lies under the joints of the facets. Along a shared diagonal two facets each
    // cover half a pixel, leaving a quarter of what is beneath, which would be transparent without
    // it.
    c.Fill(outer, Paint::Solid(Shade(base, -0.1f)));
    const float i0 = m + b, i1 = 1 - m - b;
    // The corners are shared between neighbours, and the order must match `light` below. The
    // facets have square outer corners, so each is intersected with the rounded body.
    const std::array<std::array<Vector2, 4>, 4> facets = {{
        {P(m, m, s), P(1 - m, m, s), P(i1, i0, s), P(i0, i0, s)},          // top
        {P(m, m, s), P(i0, i0, s), P(i0, i1, s), P(m, 1 - m, s)},          // left
        {P(1 - m, m, s), P(1 - m, 1 - m, s), P(i1, i1, s), P(i1, i0, s)},  // right
        {P(m, 1 - m, s), P(i0, i1, s), P(i1, i1, s), P(1 - m, 1 - m, s)},  // bottom
    }};
    // Positive values lighten and negative ones darken, so the top is brightest and the bottom
    // darkest.
    const std::array<float, 4> light = {0.38f, 0.16f, -0.16f, -0.34f};
    for (size_t k = 0; k < facets.size(); ++k)
        c.Fill([&](Vector2 p) { return sd::Intersect(sd::Polygon(p, facets[k]), outer(p)); },
               Paint::Solid(Shade(base, light[k])));
    auto face = [&](Vector2 p) { return Box(p, s, i0, i0, i1, i1, 0.06f); };
    c.Fill(face, Paint::Linear(P(0, i0, s), Shade(base, 0.14f), P(0, i1, s), Shade(base, -0.06f)));
    // The gloss box starts 0.2 above the face, the same as its corner radius, so its upper
    // rounding ends where the face begins and only the lower corners look round.
    auto gloss = [&](Vector2 p) { return sd::Intersect(face(p), Box(p, s, i0, i0 - 0.2f, i1, 0.47f, 0.2f)); };
    c.Fill(gloss, Paint::Linear(P(0, i0, s), kWhite.WithAlpha(0.30f), P(0, 0.47f, s), kWhite.WithAlpha(0.04f)));
    // The outline follows the facets so that they cannot cover its inner half.
    c.Stroke(outer, std::max(1.0f, s / 64), Paint::Solid(kInk.WithAlpha(0.35f)));
    Sparkle(c, P(0.27f, 0.27f, s), 0.075f * s, 0.9f);
    // Any value outside the range, such as -1, leaves the block plain.
    if (mark >= 0 && mark < kGemMarks) {
        // Light on a dark rim, so that the mark reads on every gem and every gray level.
        const Vector2 centre = P(0.54f, 0.56f, s);
        const float r = 0.2f * s;
        auto shape = [&](Vector2 p) { return GemMark(p, mark, centre, r); };
        // Subtracting widens the mark by 3.5% of the block, 3.5 pixels at 100, and by at least 1.
        // It must be painted before the light mark, or it would cover it.
        c.Fill([&](Vector2 p) { return shape(p) - std::max(1.0f, s * 0.035f); }, Paint::Solid(kInk.WithAlpha(0.7f)));
        c.Fill(shape, Paint::Solid(kWhite.WithAlpha(0.95f)));
    }
    return c.ToImage();
}

// The top shadow is what remains of the cell once a box starting lower is taken away: at 100
// pixels, the strip from y = 5 to 11. That box runs on past the cell's bottom so no second strip
// is left there.
Bitmap DrawBoardCell(int px) {
    const float s = float(px);
    Canvas c(px, px);
    auto cell = [&](Vector2 p) { return Box(p, s, 0.05f, 0.05f, 0.95f, 0.95f, 0.13f); };
    // Both gradient ends have alpha 0.75, so whatever lies behind the cell still shows through.
    c.Fill(cell, Paint::Linear(P(0, 0, s), Color::Hex(0x161B36, 0.75f), P(0, s, s), Color::Hex(0x2C3468, 0.75f)));
    // The inner shadow along the top edge makes the cell read as a socket.
    c.Fill([&](Vector2 p) { return sd::Subtract(cell(p), Box(p, s, 0.05f, 0.11f, 0.95f, 1.0f, 0.13f)); },
           Paint::Solid(kInk.WithAlpha(0.35f)));
    c.Stroke(cell, std::max(1.0f, s / 80), Paint::Solid(Color::Hex(0x8A98E0, 0.28f)));
    return c.ToImage();
}

Bitmap DrawShadowCell(int px) {
    const float s = float(px);
    Canvas c(px, px);
    auto cell = [&](Vector2 p) { return Box(p, s, 0.05f, 0.05f, 0.95f, 0.95f, 0.14f); };
    c.Fill(cell, Paint::Solid(kWhite.WithAlpha(0.42f)));
    // The added 3% moves the band's centre line inwards, so at 100 pixels it lies from about 1.3
    // to 4.7 pixels inside the edge. There it overlaps the fill, and 0.6 over 0.42 gives an alpha
    // of about 0.77.
    c.Stroke([&](Vector2 p) { return cell(p) + s * 0.03f; }, std::max(1.5f, s / 30),
             Paint::Solid(kWhite.WithAlpha(0.6f)));
    return c.ToImage();
}

Bitmap DrawHintMarker(int px) {
    const float s = float(px);
    Canvas c(px, px);
    auto cell = [&](Vector2 p) { return Box(p, s, 0.1f, 0.1f, 0.9f, 0.9f, 0.14f); };
    // The glow reaches 0.02 + 0.06 = 0.08 of the size beyond the edge, which fits the 0.1 margin
    // around the cell.
    c.Shadow([&](Vector2 p) { return std::abs(cell(p)) - s * 0.02f; }, s * 0.06f, kWhite.WithAlpha(0.5f));
    // The middle stays nearly clear and the tint grows outwards: halfway along a side, 0.4 from
    // the centre, alpha is about 0.23.
    c.Fill(cell, Paint::Radial(P(0.5f, 0.5f, s), 0.55f * s, kWhite.WithAlpha(0.05f), kWhite.WithAlpha(0.3f)));
    c.Stroke(cell, s * 0.045f, Paint::Solid(kWhite.WithAlpha(0.95f)));
    return c.ToImage();
}

Bitmap DrawFinger(int px) {
    const float s = float(px);
    Canvas c(px, px);
    // Joining all parts into one distance gives the hand a single silhouette, so the shadow and
    // the outline follow its outside and no lines appear where the parts overlap.
    auto hand = [&](Vector2 p) {
        float d = sd::Capsule(p, P(0.38f, 0.13f, s), P(0.38f, 0.56f, s), 0.1f * s);         // index finger
        d = sd::Union(d, Box(p, s, 0.28f, 0.47f, 0.84f, 0.93f, 0.16f));                     // palm
        d = sd::Union(d, sd::Capsule(p, P(0.54f, 0.5f, s), P(0.54f, 0.6f, s), 0.09f * s));  // knuckles
        d = sd::Union(d, sd::Capsule(p, P(0.7f, 0.53f, s), P(0.7f, 0.62f, s), 0.085f * s));
        d = sd::Union(d, sd::Capsule(p, P(0.3f, 0.72f, s), P(0.14f, 0.52f, s), 0.085f * s));  // thumb
        return d;
    };
    // The shadow falls to the right and down, in keeping with light from the top left.
    c.Shadow([&](Vector2 p) { return hand(p - P(0.02f, 0.04f, s)); }, 0.05f * s, kInk.WithAlpha(0.45f));
    c.Fill(hand, Paint::Linear(P(0, 0.1f, s), Color::Hex(0xFFFFFF), P(0, 0.95f, s), Color::Hex(0xE3E7F2)));
    // Creases between the folded fingers.
    for (float x : {0.46f, 0.62f})
        c.Fill([&](Vector2 p) { return sd::Capsule(p, P(x, 0.5f, s), P(x, 0.62f, s), 0.008f * s); },
               Paint::Solid(Color::Hex(0xA9B1C9)));
    c.Stroke(hand, std::max(1.5f, s * 0.022f), Paint::Solid(Color::Hex(0x4B5270)));
    // This patch near the fingertip lies inside the outline and is painted last.
    c.Fill([&](Vector2 p) { return Box(p, s, 0.32f, 0.08f, 0.44f, 0.2f, 0.05f); }, Paint::Solid(Color::Hex(0xF2D9D9)));
    return c.ToImage();
}

Bitmap DrawCup(int px) {
    const float s = float(px);
    Canvas c(px, px);
    auto cup = [&](Vector2 p) {
        // The box gives the bowl straight upper sides and the circle its round bottom.
        float bowl =
            sd::Union(Box(p, s, 0.22f, 0.12f, 0.78f, 0.4f, 0.03f), sd::Circle(p, P(0.5f, 0.36f, s), 0.28f * s));
        // The circle's top reaches 0.08, above the rim at 0.12, so this cut makes the rim flat.
        bowl = sd::Intersect(bowl, Box(p, s, 0.0f, 0.12f, 1.0f, 0.66f, 0.0f));
        // The handles are whole rings whose inner parts vanish into the bowl through the union;
        // only the outer parts stick out.
        float handles = sd::Union(sd::Ring(p, P(0.24f, 0.3f, s), 0.12f * s, 0.055f * s),
                                  sd::Ring(p, P(0.76f, 0.3f, s), 0.12f * s, 0.055f * s));
        handles = sd::Intersect(handles, Box(p, s, 0.0f, 0.1f, 1.0f, 0.5f, 0.0f));
        float d = sd::Union(bowl, handles);
        // The stem starts at 0.6, above the bowl's lowest point at 0.64, and ends inside the
        // collar, so no gap opens at either end.
        d = sd::Union(d, Box(p, s, 0.45f, 0.6f, 0.55f, 0.76f, 0.0f));   // stem
        d = sd::Union(d, Box(p, s, 0.36f, 0.74f, 0.64f, 0.8f, 0.02f));  // collar
        d = sd::Union(d, Box(p, s, 0.27f, 0.8f, 0.73f, 0.9f, 0.03f));   // base
        return d;
    };
    c.Shadow([&](Vector2 p) { return cup(p - P(0, 0.03f, s)); }, 0.04f * s, kInk.WithAlpha(0.5f));
    // The gradient runs diagonally, pale gold at the top left to deep gold at the bottom right.
    c.Fill(cup, Paint::Linear(P(0.2f, 0.1f, s), Color::Hex(0xFFE58A), P(0.8f, 0.9f, s), Color::Hex(0xE59A16)));
    c.Fill([&](Vector2 p) { return Box(p, s, 0.3f, 0.16f, 0.4f, 0.44f, 0.05f); },
           Paint::Solid(kWhite.WithAlpha(0.35f)));
    // The star stands right of centre to keep clear of the highlight on the bowl's left.
    const auto star = StarCorners(P(0.56f, 0.34f, s), 0.1f * s, 0.045f * s, 5);
    c.Fill([&](Vector2 p) { return sd::Polygon(p, star); }, Paint::Solid(Color::Hex(0xFFF6D0)));
    c.Stroke(cup, std::max(1.0f, s * 0.015f), Paint::Solid(Color::Hex(0xA8650A)));
    return c.ToImage();
}

Bitmap DrawCrown(int px) {
    const float s = float(px);
    Canvas c(px, px);
    // The corners go round from the bottom left. Entries 1, 3 and 5 are the tips, and the balls
    // below rely on those positions.
    const std::array<Vector2, 7> outline = {P(0.14f, 0.78f, s), P(0.1f, 0.32f, s),  P(0.33f, 0.52f, s),
                                            P(0.5f, 0.22f, s),  P(0.67f, 0.52f, s), P(0.9f, 0.32f, s),
                                            P(0.86f, 0.78f, s)};
    auto crown = [&](Vector2 p) {
        // Growing the polygon by 1.5% of the size rounds its sharp corners.
        float d = sd::Polygon(p, outline) - 0.015f * s;
        for (Vector2 tip : {outline[1], outline[3], outline[5]}) d = sd::Union(d, sd::Circle(p, tip, 0.06f * s));
        return sd::Union(d, Box(p, s, 0.14f, 0.74f, 0.86f, 0.86f, 0.03f));
    };
    c.Shadow([&](Vector2 p) { return crown(p - P(0, 0.03f, s)); }, 0.04f * s, kInk.WithAlpha(0.5f));
    c.Fill(crown, Paint::Linear(P(0, 0.2f, s), Color::Hex(0xFFFFFF), P(0, 0.9f, s), Color::Hex(0xB9BCC8)));
    // The band repeats the box that is part of `crown`, so change both together. It is painted
    // again to get its own colour, then carries the three studs.
    c.Fill([&](Vector2 p) { return Box(p, s, 0.14f, 0.74f, 0.86f, 0.86f, 0.03f); }, Paint::Solid(Color::Hex(0xA3A7B6)));
    for (float x : {0.3f, 0.5f, 0.7f})
        c.Fill([&](Vector2 p) { return sd::Circle(p, P(x, 0.8f, s), 0.03f * s); }, Paint::Solid(kWhite));
    c.Stroke(crown, std::max(1.0f, s * 0.015f), Paint::Solid(Color::Hex(0x6B6F80)));
    return c.ToImage();
}

Bitmap DrawNewBest(int px, const Bitmap& label) {
    const float s = float(px);
    Canvas c(px, px);
    // The inner radius is close to the outer one, so 14 tips make a shallow serrated edge: at 200
    // pixels, corners at 96 and 80, less the 2 that `badge` takes off.
    const auto burst = StarCorners(P(0.5f, 0.5f, s), 0.48f * s, 0.4f * s, 14);
    auto badge = [&](Vector2 p) { return sd::Polygon(p, burst) + 0.01f * s; };
    c.Shadow([&](Vector2 p) { return badge(p - P(0, 0.02f, s)); }, 0.03f * s, kInk.WithAlpha(0.5f));
    c.Fill(badge, Paint::Linear(P(0, 0.05f, s), Color::Hex(0xFF6B8A), P(0, 0.95f, s), Color::Hex(0xD91E5B)));
    c.Stroke([&](Vector2 p) { return sd::Circle(p, P(0.5f, 0.5f, s), 0.33f * s); }, s * 0.012f,
             Paint::Solid(kWhite.WithAlpha(0.6f)));
    // The label is centred in whole pixels. A larger label gives negative offsets, such as (100 -
    // 120) / 2 = -10, and the canvas drops what falls outside.
    const int x = (px - label.width) / 2, y = (px - label.height) / 2;
    // Only the label's alpha is used, here and in the fill, so its own colour has no effect. The
    // shadow must come before the white text.
    c.ShadowMask(label, x, y + int(s * 0.01f), s * 0.02f, Color::Hex(0x7A0A30, 0.8f));
    c.FillMask(label, x, y, Paint::Solid(kWhite));
    return c.ToImage();
}

Bitmap DrawTitle(const Bitmap& text) {
    // The sprite is larger than the text by this margin on each side: text 120 high gets 20, and
    // small text at least 4.
    const int pad = std::max(4, text.height / 6);
    Canvas c(text.width + 2 * pad, text.height + 2 * pad);
    const float h = float(text.height);
    // The wide, lowered shadow goes first, and the tight reddish one then hugs the letters. At
    // height 120 the first is 7 pixels down and reaches 14 around, the second reaches 6.
    c.ShadowMask(text, pad, pad + int(h * 0.06f), h * 0.12f, kInk.WithAlpha(0.7f));
    c.ShadowMask(text, pad, pad, h * 0.05f, Color::Hex(0x7A1F0A, 0.9f));
    // FillMask samples the paint in canvas coordinates, so the gradient's ends include the margin:
    // at height 120, from y = 44 to 122.
    c.FillMask(text, pad, pad,
               Paint::Linear({0, float(pad) + h * 0.2f}, Color::Hex(0xFFE27A), {0, float(pad) + h * 0.85f},
                             Color::Hex(0xFF7A3D)));
    return c.ToImage();
}

Bitmap DrawPanel(int w, int h, float radius, Color top, Color bottom) {
    // The margin for the shadow grows with the corner radius: 40 gives 12. The radius must be
    // above 0, because the blur made from it is a divisor in SmoothStep.
    const float pad = radius * 0.3f;
    Canvas c(w, h);
    auto panel = [&](Vector2 p) {
        return sd::RoundedBox(p, {w * 0.5f, h * 0.5f}, {w * 0.5f - pad, h * 0.5f - pad}, radius);
    };
    c.Shadow([&](Vector2 p) { return panel(p - Vector2(0, pad * 0.4f)); }, pad * 0.8f, kInk.WithAlpha(0.55f));
    c.Fill(panel, Paint::Linear({0, pad}, top, {0, h - pad}, bottom));
    // The highlight is centred 1.5 pixels inside the edge whatever the panel's size.
    c.Stroke([&](Vector2 p) { return panel(p) + 1.5f; }, std::max(1.0f, radius * 0.06f),
             Paint::Solid(kWhite.WithAlpha(0.12f)));
    return c.ToImage();
}

Bitmap DrawRoundButton(Color color, int px) {
    const float s = float(px);
    Canvas c(px, px);
    // The face sits slightly above the middle to leave room below. Its bottom is at 0.9, and a
    // shift of 0.035 with a blur of 0.04 ends the shadow at 0.975.
    auto face = [&](Vector2 p) { return sd::Circle(p, P(0.5f, 0.48f, s), 0.42f * s); };
    c.Shadow([&](Vector2 p) { return face(p - P(0, 0.035f, s)); }, 0.04f * s, kInk.WithAlpha(0.55f));
    // A darker disc shown 2.5% lower peeks out under the face as the button's thickness, 5 pixels
    // at 200. The face must be painted after it.
    c.Fill([&](Vector2 p) { return face(p - P(0, 0.025f, s)); }, Paint::Solid(Shade(color, -0.35f)));
    c.Fill(face, Paint::Linear(P(0, 0.06f, s), Shade(color, 0.18f), P(0, 0.9f, s), Shade(color, -0.08f)));
    // The overlap of the face with an equal circle higher up is a lens from 0.06 to 0.52, which
    // lightens the upper half.
    c.Fill([&](Vector2 p) { return sd::Intersect(face(p), sd::Circle(p, P(0.5f, 0.1f, s), 0.42f * s)); },
           Paint::Solid(kWhite.WithAlpha(0.12f)));
    return c.ToImage();
}

Bitmap DrawSoftDot(int px) {
    const float s = float(px);
    Canvas c(px, px);
    auto dot = [&](Vector2 p) { return sd::Circle(p, P(0.5f, 0.5f, s), 0.5f * s); };
    // Alpha falls to 0 at the same radius as the circle's edge, so the dot has no visible border
    // although it touches the sides of the picture. The smaller disc then strengthens the core.
    c.Fill(dot, Paint::Radial(P(0.5f, 0.5f, s), 0.5f * s, kWhite, kWhite.WithAlpha(0)));
    c.Fill([&](Vector2 p) { return sd::Circle(p, P(0.5f, 0.5f, s), 0.16f * s); }, Paint::Solid(kWhite), 0.8f);
    return c.ToImage();
}

Bitmap DrawSpark(int px) {
    const float s = float(px);
    Canvas c(px, px);
    c.Fill([&](Vector2 p) { return sd::Circle(p, P(0.5f, 0.5f, s), 0.3f * s); },
           Paint::Radial(P(0.5f, 0.5f, s), 0.3f * s, kWhite.WithAlpha(0.7f), kWhite.WithAlpha(0)));
    // The inner radius is about a seventh of the outer, so the rays are thinner than those of
    // Sparkle.
    const auto star = StarCorners(P(0.5f, 0.5f, s), 0.48f * s, 0.07f * s, 4);
    c.Fill([&](Vector2 p) { return sd::Polygon(p, star); }, Paint::Solid(kWhite));
    return c.ToImage();
}

Bitmap DrawRing(int px) {
    const float s = float(px);
    Canvas c(px, px);
    // The glow starts from a thinner ring than the solid one and ends at 0.4 + 0.01 + 0.06 = 0.47
    // of the size, inside the picture's edge at 0.5.
    c.Shadow([&](Vector2 p) { return sd::Ring(p, P(0.5f, 0.5f, s), 0.4f * s, 0.02f * s); }, 0.06f * s,
             kWhite.WithAlpha(0.6f));
    c.Fill([&](Vector2 p) { return sd::Ring(p, P(0.5f, 0.5f, s), 0.4f * s, 0.05f * s); }, Paint::Solid(kWhite));
    return c.ToImage();
}

Bitmap DrawSpinner(int px) {
    const float s = float(px);
    constexpr int kDots = 10;
    Canvas c(px, px);
    // The first dot sits at the top; the others trail it anticlockwise, each smaller and fainter,
    // so that turning the picture clockwise reads as the head running ahead of its tail.
    for (int k = 0; k < kDots; ++k) {
        // The negative angle steps anticlockwise by 36 degrees, so dot 1 is just left of the top.
        const float angle = -2 * Mathf::PI * float(k) / kDots;
        const Vector2 at = P(0.5f + 0.36f * std::sin(angle), 0.5f - 0.36f * std::cos(angle), s);
        // Fade runs from 1 for the head to 0.1 for the last dot, taking the radius from 0.09 to
        // about 0.05 of the size and the opacity from 1 to 0.235, so the tail never vanishes.
        const float fade = 1 - float(k) / kDots;
        c.Fill([&](Vector2 p) { return sd::Circle(p, at, (0.045f + 0.045f * fade) * s); }, Paint::Solid(kWhite),
               0.15f + 0.85f * fade);
    }
    return c.ToImage();
}

}  // namespace engine::art
