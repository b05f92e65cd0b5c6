// The sheet is laid out top to bottom in sections, each headed by a caption; everything is drawn
// by the same functions the game uses at start-up.
#include "art_sheet.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "icons.hpp"
#include "language_samples.hpp"
#include "palette.hpp"
#include "platform/render/png.hpp"
#include "platform/render/text/text_rasterizer.hpp"
#include "raster.hpp"
#include "sprites.hpp"

namespace engine::art {
namespace {

using text::TextRasterizer;
using text::TextStyle;

// Works on a copy, so the picture passed in can be tinted again in another colour. Each channel is
// scaled by its own component: 255 at 0.5 becomes 128. Components must stay within 0 to 1, as a
// larger product would wrap in the 8-bit cast. Alpha is scaled separately and does not darken the
// colour.
Bitmap Tinted(const Bitmap& white, Color c) {
    Bitmap out = white;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            uint8_t* p = out.At(x, y);
            p[0] = uint8_t(std::lround(p[0] * c.r));
            p[1] = uint8_t(std::lround(p[1] * c.g));
            p[2] = uint8_t(std::lround(p[2] * c.b));
            p[3] = uint8_t(std::lround(p[3] * c.a));
        }
    return out;
}

// The page and the scale shared by the sections. A section takes the y where it starts, draws into
// `image` and returns the y where it ended, so the caller can place the next one.
struct Sheet {
    float k;  // pixels per point
    Bitmap image;
    TextRasterizer& text = TextRasterizer::Default();

    // Rounds each length by itself, halves away from zero: at 0.25 pixels per point, 18 points are
    // 4.5 and become 5 pixels.
    int S(float points) const { return int(std::lround(points * k)); }

    // Returns the height in pixels, which callers add to y; the gap below the caption is theirs to
    // add.
    int Caption(const std::string& words, int x, int y, float size = 26, Color c = Color::Hex(0xAEB7DA)) {
        TextStyle style{S(size), true};
        const Bitmap img = Tinted(text.Render(words, style), c);
        image.DrawOver(img, x, y);
        return img.height;
    }
    // With a `centreWidth` the text is centred in that many pixels from x: 80 pixels of text in
    // 120 start at x + 20. Wider text is neither wrapped nor cut and sticks out equally on both
    // sides. With 0 it starts at x.
    int Label(const std::string& words, int x, int y, float size, int centreWidth = 0, Color c = Color::Hex(0xE6EAF7)) {
        TextStyle style{S(size), false, text::HorizontalAlign::Center};
        const Bitmap img = Tinted(text.Render(words, style), c);
        image.DrawOver(img, centreWidth > 0 ? x + (centreWidth - img.width) / 2 : x, y);
        return img.height;
    }
};

int Palette(Sheet& s, int y) {
    y += s.Caption("Blocks: eight gem colours, five gray levels each", s.S(40), y) + s.S(12);
    const int cell = s.S(96);
    for (int id = 0; id < kGemCount; ++id) {
        s.Label(std::to_string(id) + " " + GemName(id), s.S(40), y + cell / 3, 22);
        // Blocks touch, without a gap: five of 96 points from 190 end at 670, short of the
        // right-hand column at 760.
        for (int g = 0; g < kGrayLevels; ++g) s.image.DrawOver(DrawBlock(GemGray(id, g), cell), s.S(190) + g * cell, y);
        y += cell;
    }
    return y;
}

int Sprites(Sheet& s, int x0, int y) {
    y += s.Caption("Sprites", x0, y) + s.S(12);
    const int cell = s.S(120), gap = s.S(18);
    const Bitmap newLabel = s.text.Render("NEW\nBEST", TextStyle{s.S(30), true, text::HorizontalAlign::Center, 0.85f});
    struct Item {
        const char* name;
        Bitmap image;
    };
    std::vector<Item> items;
    items.push_back({"board cell", DrawBoardCell(cell)});
    items.push_back({"shadow", Tinted(DrawShadowCell(cell), GemColor(5).WithAlpha(0.8f))});
    items.push_back({"hint", DrawHintMarker(cell)});
    items.push_back({"finger", DrawFinger(cell)});
    items.push_back({"cup", DrawCup(cell)});
    items.push_back({"crown", Tinted(DrawCrown(cell), Color::Hex(0xFFD452))});
    items.push_back({"crown 2", Tinted(DrawCrown(cell), Color::Hex(0xDDE3EE))});
    items.push_back({"crown 3", Tinted(DrawCrown(cell), Color::Hex(0xE0995E))});
    items.push_back({"new best", DrawNewBest(cell, newLabel)});
    items.push_back({"dot", DrawSoftDot(cell)});
    items.push_back({"spark", Tinted(DrawSpark(cell), GemColor(2))});
    items.push_back({"ring", Tinted(DrawRing(cell), GemColor(4))});
    for (size_t i = 0; i < items.size(); ++i) {
        // Six to a row: item 7 lands in column 1 of row 1. The 44 points added to each row hold
        // the name under the picture.
        const int x = x0 + int(i % 6) * (cell + gap), row = y + int(i / 6) * (cell + s.S(44));
        s.image.DrawOver(items[i].image, x, row);
        s.Label(items[i].name, x, row + cell + s.S(4), 18, cell);
    }
    // Two rows are assumed, which the twelve items fill exactly; a thirteenth would be drawn over
    // the next section unless this grows.
    return y + 2 * (cell + s.S(44));
}

int Icons(Sheet& s, int x0, int y) {
    y += s.Caption("Icons", x0, y) + s.S(12);
    const int cell = s.S(112), gap = s.S(18);
    int i = 0;
    for (Icon icon : kAllIcons) {
        const int x = x0 + (i % 5) * (cell + gap), row = y + (i / 5) * (cell + s.S(44));
        const Color face = icon == Icon::Close  ? Color::Hex(0xEC3D55)
                           : icon == Icon::Rate ? Color::Hex(0xF7A823)
                                                : Color::Hex(0x3B74F2);
        s.image.DrawOver(DrawRoundButton(face, cell), x, row);
        // Integer arithmetic: a 112 pixel button gets a 61 pixel icon, 25 pixels in from the left
        // and, with the 3 point lift, 22 from the top.
        const int icon_px = cell * 11 / 20;
        s.image.DrawOver(DrawIcon(icon, icon_px), x + (cell - icon_px) / 2, row + (cell - icon_px) / 2 - s.S(3));
        s.Label(IconName(icon), x, row + cell + s.S(4), 18, cell);
        ++i;
    }
    // Room for two rows of five; an eleventh icon would need a third row counted here.
    return y + 2 * (cell + s.S(44));
}

int Title(Sheet& s, int x0, int y) {
    y += s.Caption("Game over title and panel", x0, y) + s.S(12);
    const Bitmap panel = DrawPanel(s.S(720), s.S(260), float(s.S(36)), Color::Hex(0x2E3766), Color::Hex(0x1C2246));
    s.image.DrawOver(panel, x0, y);
    const Bitmap title = DrawTitle(s.text.Render("GAME OVER", TextStyle{s.S(92), true}));
    // Centred by the finished title's size, which may differ from that of the text it was made
    // from.
    s.image.DrawOver(title, x0 + (panel.width - title.width) / 2, y + (panel.height - title.height) / 2);
    return y + panel.height;
}

int Languages(Sheet& s, int y) {
    y += s.Caption("Leaderboard labels (today, this week, all time, score, rank, you)", s.S(40), y) + s.S(16);
    const int nameWidth = s.S(230), column = s.S(255);
    for (const LanguageSample& sample : kLanguageSamples) {
        // The least height of a row; the tallest label in it can raise this, so tall scripts do
        // not run into the next language.
        int rowHeight = s.S(40);
        s.Label(sample.language, s.S(40), y + s.S(6), 20, 0, Color::Hex(0x8F99C2));
        for (size_t c = 0; c < sample.texts.size(); ++c) {
            // An empty text leaves its column blank and the later ones in place: column 2 starts
            // at 40 + 230 + 2 × 255 = 780 points either way.
            if (!*sample.texts[c]) continue;
            const int h = s.Label(sample.texts[c], s.S(40) + nameWidth + int(c) * column, y, 28, column - s.S(20));
            rowHeight = std::max(rowHeight, h);
        }
        y += rowHeight + s.S(14);
    }
    return y;
}

}  // namespace

Bitmap ComposeArtSheet(float density) {
    // Densities under 0.25 are raised to it, so the smallest page is 475 pixels wide.
    Sheet s{std::max(0.25f, density), Bitmap()};
    // Drawn on a tall page, then cut to what the sections used.
    const int w = s.S(1900), h = s.S(2800);
    Canvas bg(w, h);
    // A distance of -1 everywhere means every point is inside the shape, so the gradient covers
    // the whole page.
    bg.Fill([](Vector2) { return -1.0f; }, Paint::Linear({0, 0}, kBackgroundTop, {0, float(h)}, kBackgroundBottom));
    s.image = bg.ToImage();
    int y = s.S(30);
    y += s.Caption("Tessera art", s.S(40), y, 44, Color::white()) + s.S(24);
    const int top = y;
    const int paletteEnd = Palette(s, y);
    const int right = s.S(760);
    // The right-hand column starts level with the palette and runs down beside it, each section
    // starting from the y the last one returned.
    int ry = Sprites(s, right, top);
    ry = Icons(s, right, ry + s.S(10));
    ry = Title(s, right, ry + s.S(10));
    // The languages use the full width, so they start below whichever column reaches lower. The
    // cap at h keeps the copy below from reading past the tall page; anything lower is lost.
    const int end = std::min(h, Languages(s, std::max(paletteEnd, ry) + s.S(40)) + s.S(30));
    Bitmap page(w, end);
    // One straight copy is enough because both pages have the same width: the shorter page is
    // simply the first rows of the tall one.
    std::copy_n(s.image.pixels.begin(), page.pixels.size(), page.pixels.begin());
    return page;
}

bool WriteArtSheet(const std::string& path, float density, std::string& error) {
    return WritePng(ComposeArtSheet(density), path, error);
}

}  // namespace engine::art
