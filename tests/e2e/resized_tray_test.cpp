// A window resized mid-game, through the binary, pressed where the player sees things: the pieces
// dealt before the resize are drawn in the new tray and picked up where they are drawn, a held
// piece rides where it would in a window never resized, and the tutorial's finger starts from
// the piece.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/game_process.hpp"
#include "e2e/pointer_drag.hpp"

namespace tessera::testing {
namespace {

using Board = std::vector<std::string>;

std::string PointAt(const Json& xy) {
    return std::to_string(xy[0].get<float>()) + " " + std::to_string(xy[1].get<float>());
}

// The cells `slot`'s piece covers with its anchor on `cell`.
std::vector<Cell> CellsOf(const Json& slot, Cell cell) {
    std::vector<Cell> out;
    const Json& cells = slot["cells"];
    for (const Json& c : cells)
        out.push_back(
            {cell.row + c[0].get<int>() - cells[0][0].get<int>(), cell.col + c[1].get<int>() - cells[0][1].get<int>()});
    return out;
}

struct Resize {
    const char* name;
    const char* start;  // --size
    int width, height;  // resized to
};

void PrintTo(const Resize& r, std::ostream* os) { *os << r.start << " to " << r.width << "x" << r.height; }

class ResizedTray : public ::testing::TestWithParam<Resize> {};

TEST_P(ResizedTray, APieceDealtBeforeIsTakenWhereDrawnAndLandsWhereAimed) {
    const Resize& r = GetParam();
    GameProcess game(5, GameProcess::ReturningPlayerPrefs(), {"--size", r.start});
    // Dealt after 0.7 s and grown in by 1 s: the pieces are at rest when the window changes.
    game.Send("wait 2");
    game.Send("resize " + std::to_string(r.width) + " " + std::to_string(r.height));
    game.Send("frames 2");
    const Json slot = game.Dump()["tray"][0];
    ASSERT_EQ(slot["state"], "Show");
    const std::optional<Cell> cell = AnchorThatFits(slot);
    ASSERT_TRUE(cell);

    game.Send("press " + PointAt(slot["drawn"]));
    game.Send("wait 0.4");
    EXPECT_EQ(game.Dump()["drag"], "Drag") << "a press on the drawn piece takes it";
    game.Send("move " + PointerOver(slot, *cell));
    game.Send("frames 2");
    game.Send("release");
    game.Send("wait 1");
    const Board board = game.Dump()["board"].get<Board>();
    for (const Cell& c : CellsOf(slot, *cell))
        EXPECT_NE(board[size_t(c.row)][size_t(c.col)], '.')
            << "the piece lands where it was aimed: " << c.row << "," << c.col;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ResizedTray,
                         ::testing::Values(Resize{"Narrower", "540x1080", 360, 1080},
                                           Resize{"NarrowAndShort", "540x1080", 200, 900},
                                           Resize{"Landscape", "540x1080", 1080, 608},
                                           Resize{"FourThirds", "540x1080", 1024, 768},
                                           Resize{"SmallPhone", "540x1080", 320, 480}),
                         [](const ::testing::TestParamInfo<Resize>& info) { return std::string(info.param.name); });

// The finger dwells on the piece for the press before it moves up to the gap: some of its frames
// are on the drawn piece itself, not only passing by.
TEST(ResizedTray, TheTutorialFingerStartsFromTheDrawnPiece) {
    GameProcess game(5, GameProcess::FreshPrefs(), {"--size", "540x1080"});
    game.Send("wait 2");
    game.Send("resize 360 1080");
    game.Send("frames 2");
    const Json drawn = game.Dump()["tray"][1]["drawn"];
    int onPiece = 0;
    for (int sample = 0; sample < 80; ++sample) {
        game.Send("frames 2");
        const Json finger = game.Dump()["finger"];
        if (finger.is_null()) continue;
        const float dx = finger[0].get<float>() - drawn[0].get<float>();
        const float dy = finger[1].get<float>() - drawn[1].get<float>();
        if (std::hypot(dx, dy) < 0.05f) ++onPiece;
    }
    EXPECT_GE(onPiece, 5);
}

}  // namespace
}  // namespace tessera::testing
