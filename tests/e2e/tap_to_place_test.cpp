// Tap to place through the binary: off, a tap on a tray piece sends it home as today; on, a tap
// selects it, a tap on the board shows its shadow centred there as near as it fits, a tap on the
// shadow drops it as a drag would, and a tap on the piece or Escape puts it down; a drag still
// works beside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/keyboard_game.hpp"
#include "scene/scene_values.hpp"

namespace tessera::testing {
namespace {

using Board = std::vector<std::string>;

std::string SlotPoint(int slot) {
    const scene::TrayValues& tray = scene::Values().tray;
    const Vector2 p = tray.slotPositions[size_t(slot)] + tray.bottomPosition.xy();
    return std::to_string(p.x) + " " + std::to_string(p.y);
}

std::string TapCell(int row, int col) { return "tap " + std::to_string(col) + " " + std::to_string(row); }

int Blocks(const Json& state) {
    int n = 0;
    for (const Json& row : state["board"])
        for (char ch : row.get<std::string>()) n += ch != '.';
    return n;
}

GameProcess TapGame(bool on) {
    return GameProcess(1, GameProcess::PrefsWith({{"timeplay", 1}, {"taptoplace", on ? 1 : 0}}));
}

TEST(TapToPlace, OffATapOnAPieceSelectsNothing) {
    GameProcess game = TapGame(false);
    game.Send("wait 1");
    const Json before = game.Dump();
    game.Send("tap " + SlotPoint(1));
    game.Send("wait 0.6");
    const Json state = game.Dump();
    EXPECT_FALSE(Holding(state));
    EXPECT_EQ(state["drag"], "Free");
    EXPECT_EQ(state["tray"], before["tray"]);
}

TEST(TapToPlace, TapPieceThenBoardThenShadowDropsIt) {
    GameProcess game = TapGame(true);
    game.Send("wait 1");
    const Json before = game.Dump();
    ASSERT_EQ(before["tray"][1]["type"], "O1");
    game.Send("tap " + SlotPoint(1));
    Json state = game.Dump();
    ASSERT_EQ(state["held"]["slot"], 1);
    EXPECT_TRUE(state["held"]["shadow"].is_null()) << "no shadow until the board is tapped";
    EXPECT_EQ(state["drag"], "Free");

    // The 2 × 2 piece centred on cell (4, 4) as near as it can be: each of the four places that
    // cover the cell puts its centre half a cell off diagonally, as near as any place gets.
    game.Send(TapCell(4, 4));
    state = game.Dump();
    EXPECT_TRUE(ShadowAt(state, 3, 3) || ShadowAt(state, 3, 4) || ShadowAt(state, 4, 3) || ShadowAt(state, 4, 4))
        << state["held"];
    // Near the corner it fits only inside the board.
    game.Send(TapCell(7, 7));
    state = game.Dump();
    EXPECT_TRUE(ShadowAt(state, 6, 6)) << state["held"];
    EXPECT_EQ(Blocks(state), 0);

    game.Send(TapCell(7, 6));
    game.Send("wait 0.5");
    state = game.Dump();
    EXPECT_FALSE(Holding(state));
    const Board board = state["board"].get<Board>();
    EXPECT_EQ(board[6].substr(6).find('.'), std::string::npos);
    EXPECT_EQ(board[7].substr(6).find('.'), std::string::npos);
    EXPECT_EQ(state["tray"][1]["state"], "Null");
    EXPECT_EQ(state["sounds"].back(), "SoundStop");
}

TEST(TapToPlace, TheHeldPieceIsPutDownByATapOnItOrEscape) {
    GameProcess game = TapGame(true);
    game.Send("wait 1");
    const Json before = game.Dump();
    game.Send("tap " + SlotPoint(0));
    game.Send(TapCell(3, 3));
    ASSERT_TRUE(Holding(game.Dump()));
    game.Send("tap " + SlotPoint(0));
    Json state = game.Dump();
    EXPECT_FALSE(Holding(state));
    EXPECT_EQ(state["drag"], "Free");
    game.Send("tap " + SlotPoint(2));
    EXPECT_EQ(game.Dump()["held"]["slot"], 2);
    game.Send("tap " + SlotPoint(0));
    EXPECT_EQ(game.Dump()["held"]["slot"], 0) << "a tap on another piece selects that one";
    game.Send("back");
    game.Send("wait 0.5");
    state = game.Dump();
    EXPECT_FALSE(Holding(state));
    EXPECT_FALSE(state["panels"]["pause"].get<bool>()) << "Escape put the piece down and did not pause";
    EXPECT_EQ(state["tray"], before["tray"]);
    EXPECT_EQ(Blocks(state), 0);

    game.Send("drag 1 2 2");
    game.Send("wait 0.5");
    EXPECT_EQ(Blocks(game.Dump()), 4) << "a drag still drops a piece";
}

}  // namespace
}  // namespace tessera::testing
