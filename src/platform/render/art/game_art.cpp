// Sizes are rounded up to whole pixels and never below a few, so a tiny window still gets art.
// Pictures are painted when first shown; the two made from text are drawn here, as their size is
// the text's.
#include "game_art.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/text/text_rasterizer.hpp"
#include "sprites.hpp"

namespace engine::art {
namespace {

int Pixels(float units, float scale) { return std::max(4, int(std::ceil(units * scale))); }

std::shared_ptr<Sprite> Make(Bitmap bitmap, float units, Vector2 pivot = {0.5f, 0.5f}) {
    const float ppu = float(bitmap.width) / units;
    return Sprite::FromImage(std::move(bitmap), ppu, pivot);
}

// A square picture `px` pixels a side, `units` wide, painted when first shown.
template <class Paint>
std::shared_ptr<Sprite> Square(int px, float units, Paint paint, Vector2 pivot = {0.5f, 0.5f}) {
    return Sprite::Painted(px, px, float(px) / units, pivot, [px, paint] { return paint(px); });
}

}  // namespace

void GameArt::ShowMarks(bool on) const {
    for (size_t i = 0; i < blocks.size(); ++i) blocks[i]->texture = on ? markedBlocks[i] : plainBlocks[i];
}

GameArt GameArt::Build(float world, float canvas) {
    GameArt a;
    const int cell = Pixels(1, world);
    for (int id = 0; id < kGemCount; ++id)
        for (int g = 0; g < kGrayLevels; ++g) {
            a.blocks.push_back(Square(cell, 1, [color = GemGray(id, g)](int px) { return DrawBlock(color, px); }));
            a.plainBlocks.push_back(a.blocks.back()->texture);
            a.markedBlocks.push_back(Texture::Painted(
                cell, cell, [color = GemGray(id, g), id, cell] { return DrawBlock(color, cell, id % kGemMarks); }));
        }
    a.boardCell = Square(cell, 1, DrawBoardCell);
    a.shadowCell = Square(cell, 1, DrawShadowCell);
    a.hintMarker = Square(cell, 1, DrawHintMarker);
    a.finger = Square(Pixels(1.6f, world), 1.6f, DrawFinger, {0.38f, 0.92f});
    const int particle = Pixels(0.5f, world);
    a.softDot = Square(particle, 0.5f, DrawSoftDot);
    a.spark = Square(particle, 0.5f, DrawSpark);
    a.ring = Square(particle, 0.5f, DrawRing);
    for (Icon icon : kAllIcons)
        a.icons[size_t(icon)] = Square(Pixels(128, canvas), 128, [icon](int px) { return DrawIcon(icon, px); });
    a.roundButton = Square(Pixels(160, canvas), 160, [](int px) { return DrawRoundButton(GemColor(5), px); });
    a.cup = Square(Pixels(120, canvas), 120, DrawCup);
    a.crown = Square(Pixels(96, canvas), 96, DrawCrown);
    a.spinner = Square(Pixels(120, canvas), 120, DrawSpinner);
    text::TextRasterizer& text = text::TextRasterizer::Default();
    const Bitmap label = text.Render("NEW\nBEST", {Pixels(48, canvas), true, text::HorizontalAlign::Center, 0.85f});
    a.newBest = Make(DrawNewBest(Pixels(200, canvas), label), 200);
    const Bitmap title = DrawTitle(text.Render("GAME OVER", {Pixels(110, canvas), true}));
    a.gameOverTitle = Make(title, float(title.width) / canvas);
    return a;
}

}  // namespace engine::art
