// Sizes are rounded up to whole pixels and never below a few, so a tiny window still gets art.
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

}  // namespace

GameArt GameArt::Build(float world, float canvas) {
    GameArt a;
    const int cell = Pixels(1, world);
    for (int id = 0; id < kGemCount; ++id)
        for (int g = 0; g < kGrayLevels; ++g) a.blocks.push_back(Make(DrawBlock(GemGray(id, g), cell), 1));
    a.boardCell = Make(DrawBoardCell(cell), 1);
    a.shadowCell = Make(DrawShadowCell(cell), 1);
    a.hintMarker = Make(DrawHintMarker(cell), 1);
    a.finger = Make(DrawFinger(Pixels(1.6f, world)), 1.6f, {0.38f, 0.92f});
    const int particle = Pixels(0.5f, world);
    a.softDot = Make(DrawSoftDot(particle), 0.5f);
    a.spark = Make(DrawSpark(particle), 0.5f);
    a.ring = Make(DrawRing(particle), 0.5f);
    for (Icon icon : kAllIcons) a.icons[size_t(icon)] = Make(DrawIcon(icon, Pixels(128, canvas)), 128);
    a.roundButton = Make(DrawRoundButton(GemColor(5), Pixels(160, canvas)), 160);
    a.cup = Make(DrawCup(Pixels(120, canvas)), 120);
    a.crown = Make(DrawCrown(Pixels(96, canvas)), 96);
    a.spinner = Make(DrawSpinner(Pixels(120, canvas)), 120);
    text::TextRasterizer& text = text::TextRasterizer::Default();
    const Bitmap label = text.Render("NEW\nBEST", {Pixels(48, canvas), true, text::HorizontalAlign::Center, 0.85f});
    a.newBest = Make(DrawNewBest(Pixels(200, canvas), label), 200);
    const Bitmap title = DrawTitle(text.Render("GAME OVER", {Pixels(110, canvas), true}));
    a.gameOverTitle = Make(title, float(title.width) / canvas);
    return a;
}

}  // namespace engine::art
