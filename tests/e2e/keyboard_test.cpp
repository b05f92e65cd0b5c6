// The game by keyboard through the binary: a piece picked, steered and dropped by keys, put down
// by Escape before Escape pauses, the focus ring over the panels' buttons, and a whole game from
// the first start to the leaderboard and the next game without a pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/keyboard_game.hpp"
#include "e2e/sparse_move.hpp"

namespace tessera::testing {
namespace {

using Board = std::vector<std::string>;

int Blocks(const Json& state) {
    int n = 0;
    for (const Json& row : state["board"])
        for (char ch : row.get<std::string>()) n += ch != '.';
    return n;
}

TEST(Keyboard, APieceIsPickedSteeredAndDroppedByKeys) {
    GameProcess game(1);
    game.Send("wait 1");
    const Json before = game.Dump();
    game.Send("key 2");
    Json state = game.Dump();
    ASSERT_EQ(state["held"]["slot"], 1);
    EXPECT_TRUE(ShadowAt(state, 0, 0)) << "the shadow starts at the first place the piece fits";
    EXPECT_EQ(Blocks(state), 0);
    game.Send("key up");
    game.Send("key right");
    game.Send("key right");
    state = game.Dump();
    EXPECT_TRUE(ShadowAt(state, 1, 2)) << state["held"];
    game.Send("key enter");
    game.Send("wait 0.5");
    state = game.Dump();
    EXPECT_FALSE(Holding(state));
    EXPECT_EQ(state["drag"], "Free");
    EXPECT_EQ(state["tray"][1]["state"], "Null");
    const Board board = state["board"].get<Board>();
    const int cells = int(before["tray"][1]["cells"].size());
    EXPECT_EQ(Blocks(state), cells);
    EXPECT_NE(board[1][2], '.') << "the anchor lands where its shadow was";
    EXPECT_EQ(state["sounds"].back(), "SoundStop") << "the drop plays the drag's sound";
}

TEST(Keyboard, EscapePutsTheHeldPieceDownBeforeItPauses) {
    GameProcess game(1);
    game.Send("wait 1");
    const Json before = game.Dump();
    game.Send("key 1");
    game.Send("key tab");
    Json state = game.Dump();
    EXPECT_EQ(state["held"]["slot"], 1) << "Tab picks the next piece";
    game.Send("key escape");
    game.Send("wait 0.5");
    state = game.Dump();
    EXPECT_FALSE(Holding(state));
    EXPECT_FALSE(state["panels"]["pause"].get<bool>());
    EXPECT_EQ(state["tray"], before["tray"]);
    EXPECT_EQ(Blocks(state), 0);
    game.Send("key escape");
    game.Send("wait 0.5");
    EXPECT_TRUE(game.Dump()["panels"]["pause"].get<bool>()) << "with nothing held, Escape pauses";
}

TEST(Keyboard, TabRingsThePanelsButtonsAndEnterPressesTheOne) {
    GameProcess game(1);
    game.Send("wait 1");
    game.Send("key escape");
    game.Send("wait 0.5");
    EXPECT_TRUE(game.Dump()["focus"].is_null()) << "no ring until Tab";
    std::vector<std::string> ringed;
    for (int i = 0; i < 4; ++i) {
        game.Send("key tab");
        ringed.push_back(game.Dump()["focus"].get<std::string>());
    }
    EXPECT_EQ(ringed, (std::vector<std::string>{"sound", "restart", "options", "pause"}));
    ASSERT_TRUE(PressByKeys(game, "sound"));
    EXPECT_EQ(game.Dump()["prefs"]["sound"], 0);
    ASSERT_TRUE(PressByKeys(game, "options"));
    game.Send("wait 0.5");
    Json state = game.Dump();
    EXPECT_TRUE(state["optionsPanel"].get<bool>());
    ASSERT_TRUE(PressByKeys(game, "snap"));
    EXPECT_TRUE(game.Dump()["options"]["snap"].get<bool>());
    game.Send("key escape");
    game.Send("wait 0.5");
    state = game.Dump();
    EXPECT_FALSE(state["optionsPanel"].get<bool>()) << "Escape closes the options first";
    EXPECT_TRUE(state["panels"]["pause"].get<bool>());
    game.Send("press 4 4");
    game.Send("release");
    EXPECT_TRUE(game.Dump()["focus"].is_null()) << "a pointer press takes the ring away";
}

// A tray piece and the cell its shadow should reach for a sparse move, from the dump.
bool SparseTarget(const Json& state, int& slot, int& row, int& col) {
    const std::string move = SparseMove(state);
    return !move.empty() && std::sscanf(move.c_str(), "drag %d %d %d", &slot, &row, &col) == 3;
}

TEST(Keyboard, AWholeGameFromTheFirstStartWithoutAPointer) {
    GameProcess game(5, GameProcess::FreshPrefs());
    game.Send("wait 1");
    ASSERT_EQ(game.Dump()["typePlay"], "Tutorial");
    // The tutorial's boards, each solved by the I1 in the middle slot.
    const int solutions[][2] = {{3, 2}, {5, 2}};
    for (const auto& cell : solutions) {
        ASSERT_TRUE(SteerTo(game, 1, cell[0], cell[1]));
        game.Send("key enter");
        game.Send("wait 1.6");
    }
    Json state = game.Dump();
    ASSERT_EQ(state["typePlay"], "Normal");
    for (int moves = 0; moves < 150 && state["state"] == "Ingame"; ++moves) {
        int slot = 0, row = 0, col = 0;
        ASSERT_TRUE(SparseTarget(state, slot, row, col));
        // The shadow skips cells where the piece does not fit, so a target it cannot reach
        // along the arrows is dropped where the shadow stopped.
        SteerTo(game, slot, row, col);
        game.Send("key enter");
        game.Send("wait 0.4");
        state = game.Dump();
        if (Holding(state)) {
            game.Send("key escape");
            state = game.Dump();
        }
    }
    for (int i = 0; i < 40 && state["state"] != "GameOver"; ++i) {
        game.Send("wait 0.25");
        state = game.Dump();
    }
    ASSERT_EQ(state["state"], "GameOver");
    // The panel's buttons have popped in; the ring stands on the first of them.
    game.Send("wait 2");
    game.Send("key tab");
    ASSERT_FALSE(game.Dump()["focus"].is_null());
    game.Send("screenshot " + std::string(::testing::TempDir()) + "keyboard-game-over.png");
    ASSERT_TRUE(PressByKeys(game, "leaderboard"));
    game.Send("wait 2");
    state = game.Dump();
    ASSERT_TRUE(state["panels"]["leaderboard"].get<bool>());
    ASSERT_EQ(state["state"], "LeaderBorad");
    // The name field opens by its button and lets the ring go on to the others.
    ASSERT_TRUE(PressByKeys(game, "editName"));
    ASSERT_TRUE(PressByKeys(game, "closeLeaderboard"));
    game.Send("wait 1");
    ASSERT_EQ(game.Dump()["state"], "GameOver");
    ASSERT_TRUE(PressByKeys(game, "tryAgain"));
    game.Send("wait 2");
    state = game.Dump();
    EXPECT_EQ(state["state"], "Ingame");
    EXPECT_EQ(state["score"], 0);
}

}  // namespace
}  // namespace tessera::testing
