// A game sent to the background and closed comes back at the next start exactly as it was left,
// once; a game already over leaves nothing to come back to.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board/saved_game.hpp"
#include "e2e/game_process.hpp"

namespace tessera::testing {
namespace {

using Board = std::vector<std::string>;

// The first fitting place of the first piece that has one: slot, row, column.
std::optional<std::array<int, 3>> FirstMove(const Json& state) {
    const Board board = state["board"].get<Board>();
    for (int k = 0; k < 3; ++k) {
        const Json& slot = state["tray"][size_t(k)];
        // A slot whose piece has been played dumps its state alone, with no cells to read, so it
        // has to be passed over before the lines below.
        if (slot["state"] != "Show") continue;
        const Json& cells = slot["cells"];
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) {
                bool fits = true;
                for (const Json& cell : cells) {
                    // Offsets are taken from the piece's first cell, so cells (0,1) and (1,0)
                    // tried at r=2, c=0 land on (2,0) and (3,-1), and the second rules the place
                    // out.
                    const int rr = r + cell[0].get<int>() - cells[0][0].get<int>();
                    const int cc = c + cell[1].get<int>() - cells[0][1].get<int>();
                    // The range checks stand before the board lookup: && stops at the first false,
                    // so a cell off the board never indexes it.
                    fits = fits && rr >= 0 && cc >= 0 && rr < 8 && cc < 8 && board[size_t(rr)][size_t(cc)] == '.';
                }
                if (fits) return std::array<int, 3>{k, r, c};
            }
    }
    return std::nullopt;
}

TEST(SavedGameE2e, AGameClosedInTheBackgroundComesBackOnceAsItWasLeft) {
    const std::string prefs = GameProcess::ReturningPlayerPrefs();
    // Declared outside the block so that the dump outlives the first process and can be compared
    // with the second.
    Json left;
    {
        GameProcess game(21, prefs);
        game.Send("frames 42");
        EXPECT_EQ(game.Dump()["count"], 0) << "nothing is dealt before 0.7 s";
        game.Send("frames 1");
        Json state = game.Dump();
        ASSERT_EQ(state["count"], 1);
        for (const Json& slot : state["tray"]) EXPECT_NE(slot["state"], "Null");
        // Five moves use up the first set of three and two pieces of the next, so the save holds a
        // second deal, two empty slots and one piece left.
        for (int move = 0; move < 5 && state["state"] == "Ingame"; ++move) {
            const auto m = FirstMove(state);
            ASSERT_TRUE(m);
            game.Send("drag " + std::to_string((*m)[0]) + " " + std::to_string((*m)[1]) + " " +
                      std::to_string((*m)[2]));
            game.Send("wait 0.4");
            state = game.Dump();
        }
        ASSERT_EQ(state["state"], "Ingame");
        // The dump follows the pause, so `left` holds both the position and the preferences the
        // pause wrote.
        game.Send("app-pause");
        left = game.Dump();
        EXPECT_EQ(left["prefs"]["continue"], 1);
        EXPECT_NE(left["prefs"]["continuedata"], "");
    }
    // Same preferences but another seed: a tray that matches must come from the save, not from the
    // same deal drawn again.
    GameProcess again(77, prefs);
    again.Send("frames 1");
    const Json back = again.Dump();
    EXPECT_EQ(back["state"], "Ingame");
    EXPECT_EQ(back["board"], left["board"]);
    EXPECT_EQ(back["score"], left["score"]);
    EXPECT_GE(back["best"].get<int>(), back["score"].get<int>());
    EXPECT_EQ(back["count"], left["count"]);
    for (size_t k = 0; k < 3; ++k) {
        const Json& was = left["tray"][k];
        const Json& is = back["tray"][k];
        // Emptiness is compared rather than the state itself; the defaults below let two empty
        // slots, which lack these keys, compare equal.
        EXPECT_EQ(is["state"] == "Null", was["state"] == "Null") << "slot " << k;
        EXPECT_EQ(is.value("type", ""), was.value("type", "")) << "slot " << k;
        EXPECT_EQ(is.value("rotateTime", -1), was.value("rotateTime", -1)) << "slot " << k;
        EXPECT_EQ(is.value("cells", Json()), was.value("cells", Json())) << "slot " << k;
    }
    // One frame in, the save is already used up, so a further start would not bring the same game
    // back.
    EXPECT_EQ(back["prefs"]["continue"], 0);
    EXPECT_EQ(back["prefs"]["continuedata"], "");
    // Runs past the 0.7 s at which a new game deals its first set.
    again.Send("wait 1");
    EXPECT_EQ(again.Dump()["count"], left["count"]) << "no deal over a restored game";
}

TEST(SavedGameE2e, AGameThatIsOverSavesNothing) {
    // A saved board with one free cell and a bar of three: the restored game is over at once.
    SavedGame stuck;
    // Fill first, then free the one cell: assign overwrites all 64.
    stuck.cells.assign(64, 2);
    stuck.cells[0] = SavedGame::kEmptyCell;
    stuck.slots[0] = SavedSlot{"I1", 0};
    stuck.count = 3;
    const std::string prefs =
        GameProcess::PrefsWith({{"timeplay", 1}, {"continue", 1}, {"continuedata", FormatSavedGame(stuck)}});
    GameProcess game(3, prefs);
    game.Send("frames 2");
    EXPECT_EQ(game.Dump()["state"], "Waiting") << "the game-over panel is coming in";
    game.Send("app-pause");
    const Json state = game.Dump();
    // Both keys were set at the start, so finding them cleared shows that the restore consumed the
    // save and the pause wrote no new one.
    EXPECT_EQ(state["prefs"]["continue"], 0);
    EXPECT_EQ(state["prefs"]["continuedata"], "");
}

}  // namespace
}  // namespace tessera::testing
