// The game's flow through the binary: a game played to its end goes through the graying and the
// game-over panel to one new game; the pause panel opens, switches the sound, restarts, and takes
// a dragged piece home; the back key acts by state.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "e2e/game_process.hpp"
#include "e2e/sparse_move.hpp"
#include "scene/scene_values.hpp"

namespace tessera::testing {
namespace {

using Board = DumpedBoard;

// Plays the binary by script and judges it by its dumps. `SpreadingMove` picks a legal move from a
// dump, and `PlayToTheEnd` repeats that until the state is no longer `Ingame`; the tests then
// press buttons and the back key from there. The waits between lines are part of what is tested:
// they place a dump or a key press inside a certain phase, such as a panel coming in or the gap
// between a reset and the next deal. Changing one can move a check into another phase.
struct Move {
    int slot = 0, row = 0, col = 0;
};

// A move that spreads the pieces over the board, anchors on a checkerboard first, so that the
// board fills with holes and the game ends soon.
std::optional<Move> SpreadingMove(const Json& state) {
    const Board board = state["board"].get<Board>();
    std::optional<Move> fallback;
    for (int k = 0; k < 3; ++k) {
        const Json& slot = state["tray"][size_t(k)];
        // A slot that is not in the `Show` state has no piece to drag, so it is left out of the
        // search.
        if (slot["state"] != "Show") continue;
        for (int r = 7; r >= 0; --r)
            for (int c = 0; c < 8; ++c) {
                if (!FitsOnDump(board, slot["cells"], r, c)) continue;
                // Every third diagonal is preferred. In row 7, columns 2 and 5 qualify, since
                // 7+2=9 and 7+5=12 divide by 3, so a fit at column 2 wins over an earlier one at
                // column 0.
                if ((r + c) % 3 == 0) return Move{k, r, c};
                if (!fallback) fallback = Move{k, r, c};
            }
    }
    // The fallback is the first fit found in any slot, used only when no slot fits on a preferred
    // diagonal. It is empty when nothing fits at all.
    return fallback;
}

std::vector<std::string> Buttons(const Json& state) { return state["buttons"].get<std::vector<std::string>>(); }

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Compares each row with dots of its own length, as a dot is how the dump writes an empty cell.
bool EmptyBoard(const Json& state) {
    for (const std::string& row : state["board"].get<Board>())
        if (row != std::string(row.size(), '.')) return false;
    return true;
}

// Plays until the state leaves `Ingame`; false if the game did not end in 150 moves.
bool PlayToTheEnd(GameProcess& game) {
    Json state = game.Dump();
    for (int moves = 0; moves < 150 && state["state"] == "Ingame"; ++moves) {
        const std::optional<Move> move = SpreadingMove(state);
        // No fitting move while the state is still `Ingame` means the game missed its own end,
        // which counts as a failure.
        if (!move) return false;
        game.Send("drag " + std::to_string(move->slot) + " " + std::to_string(move->row) + " " +
                  std::to_string(move->col));
        // Gives the drop time to play out, so the next move is chosen from the board it leaves.
        game.Send("wait 0.4");
        state = game.Dump();
    }
    // Checked again after the loop because the 150th move may be the one that ended the game.
    return state["state"] != "Ingame";
}

TEST(GameOver, APlayedOutGameGraysCountsAndTriesAgainOnce) {
    GameProcess game(7);
    game.Send("wait 1");
    ASSERT_TRUE(PlayToTheEnd(game));
    Json state = game.Dump();
    // `Waiting` lies between the last move and `GameOver`: the panel is already reported as up,
    // but the state has not reached `GameOver` yet.
    EXPECT_EQ(state["state"], "Waiting");
    EXPECT_TRUE(state["panels"]["gameOver"].get<bool>());
    // Kept now, because the new game sets the score to 0 and the best is compared with this one
    // later.
    const int score = state["score"].get<int>();
    EXPECT_GT(score, 0);
    EXPECT_EQ(state["prefs"]["continue"], 0);

    game.Send("wait 1.2");
    state = game.Dump();
    EXPECT_EQ(state["state"], "Waiting");
    EXPECT_TRUE(Has(state["sounds"].get<std::vector<std::string>>(), "SoundLose"));
    // Pressed while the state is still `Waiting`; the wait after it is long enough for the panel
    // to finish coming in.
    game.Send("back");
    game.Send("wait 3.5");
    state = game.Dump();
    ASSERT_EQ(state["state"], "GameOver") << "the back key while the panel comes in does nothing";
    for (const char* name : {"tryAgain", "rate", "sound", "share"}) EXPECT_TRUE(Has(Buttons(state), name)) << name;
    EXPECT_FALSE(Has(Buttons(state), "pause")) << "the panel's veil covers the game";
    EXPECT_GE(state["best"].get<int>(), score) << "the best holds at least this game's score";

    game.Send("click tryAgain");
    // Two back presses, one at once and one 0.3 s later, fall into the change to the new game.
    // They must neither open a panel nor start a second game.
    game.Send("back");
    game.Send("wait 0.3");
    game.Send("back");
    game.Send("wait 1.2");
    state = game.Dump();
    EXPECT_EQ(state["state"], "Ingame");
    EXPECT_FALSE(state["panels"]["gameOver"].get<bool>());
    EXPECT_TRUE(EmptyBoard(state));
    EXPECT_EQ(state["score"], 0);
    // A further second gives a second deal, had one been started, time to show in the count.
    game.Send("wait 1");
    state = game.Dump();
    EXPECT_EQ(state["count"], 1) << "one new game, dealt once";
    EXPECT_EQ(state["prefs"]["continue"], 0);
    EXPECT_GE(state["prefs"]["best"].get<int>(), score);
}

TEST(PausePanel, OpensSwitchesTheSoundClosesAndRestarts) {
    GameProcess game(3);
    game.Send("wait 1");
    game.Send("click pause");
    game.Send("wait 0.5");
    Json state = game.Dump();
    EXPECT_TRUE(state["panels"]["pause"].get<bool>());
    ASSERT_TRUE(Has(Buttons(state), "sound"));
    ASSERT_TRUE(Has(Buttons(state), "restart"));
    game.Send("click sound");
    game.Send("wait 0.3");
    EXPECT_EQ(game.Dump()["prefs"]["sound"], 0);
    game.Send("click sound");
    game.Send("wait 0.3");
    EXPECT_EQ(game.Dump()["prefs"]["sound"], 1);

    // Taken while the pause panel is open; the move is still good after it closes, since nothing
    // is played in between.
    const Json move = game.Dump();
    const std::optional<Move> first = SpreadingMove(move);
    ASSERT_TRUE(first);
    game.Send("click pause");
    game.Send("wait 0.5");
    EXPECT_FALSE(game.Dump()["panels"]["pause"].get<bool>());
    game.Send("drag " + std::to_string(first->slot) + " " + std::to_string(first->row) + " " +
              std::to_string(first->col));
    game.Send("wait 0.4");
    // The board must hold something before the restart, or finding it empty afterwards would prove
    // nothing.
    ASSERT_FALSE(EmptyBoard(game.Dump()));

    game.Send("click pause");
    game.Send("wait 0.5");
    game.Send("click restart");
    // At 0.45 s the board is already cleared but the new set is not dealt, which is why the slots
    // are expected to be `Null` below.
    game.Send("wait 0.45");
    state = game.Dump();
    EXPECT_TRUE(EmptyBoard(state)) << "cleared behind the fade";
    EXPECT_EQ(state["score"], 0);
    EXPECT_FALSE(state["panels"]["pause"].get<bool>());
    for (const Json& slot : state["tray"]) EXPECT_EQ(slot["state"], "Null");
    game.Send("wait 0.7");
    state = game.Dump();
    EXPECT_EQ(state["count"], 1) << "three pieces 0.7 s after the reset";
    for (const Json& slot : state["tray"]) EXPECT_EQ(slot["state"], "Show");
}

// The switch's own click is heard only when it turns the sound on: pressed to off, the press that
// silences the game makes no sound of its own, in the release frame or after.
TEST(PausePanel, TheSoundSwitchClicksOnlyWhenItTurnsTheSoundOn) {
    GameProcess game(3);
    game.Send("wait 1");
    game.Send("click pause");
    game.Send("wait 0.5");
    // This dump also empties the list of sounds heard so far, so whatever sounded while the panel
    // opened is not counted in the next one.
    ASSERT_EQ(game.Dump()["prefs"]["sound"], 1);
    game.Send("click sound");
    game.Send("wait 0.3");
    Json state = game.Dump();
    EXPECT_EQ(state["prefs"]["sound"], 0);
    EXPECT_FALSE(Has(state["sounds"].get<std::vector<std::string>>(), "SoundClick")) << state["sounds"];
    game.Send("click sound");
    game.Send("wait 0.3");
    state = game.Dump();
    EXPECT_EQ(state["prefs"]["sound"], 1);
    EXPECT_TRUE(Has(state["sounds"].get<std::vector<std::string>>(), "SoundClick")) << state["sounds"];
}

TEST(PausePanel, OpeningSendsADraggedPieceHomeAndTheBackKeyTogglesIt) {
    GameProcess game(3);
    game.Send("wait 1");
    const scene::TrayValues& tray = scene::Values().tray;
    // Slot positions are relative to the tray, so the tray's own position is added to get the
    // point to press.
    const Vector2 slot = tray.slotPositions[1] + tray.bottomPosition.xy();
    game.Send("press " + std::to_string(slot.x) + " " + std::to_string(slot.y));
    game.Send("wait 0.3");
    game.Send("move 3.5 4");
    ASSERT_EQ(game.Dump()["drag"], "Drag");
    game.Send("back");
    Json state = game.Dump();
    EXPECT_EQ(state["drag"], "Free");
    EXPECT_TRUE(state["panels"]["pause"].get<bool>());
    game.Send("release");
    // Keeps the second back press 0.1 s after the first, inside the 0.2 s in which it is ignored.
    // The 0.5 s wait further down puts the third press well outside it.
    game.Send("wait 0.1");
    game.Send("back");
    EXPECT_TRUE(game.Dump()["panels"]["pause"].get<bool>()) << "a second press within 0.2 s is ignored";
    game.Send("wait 0.5");
    game.Send("back");
    state = game.Dump();
    EXPECT_FALSE(state["panels"]["pause"].get<bool>());
    // The pointer was let go at a point moved away from the slot, yet no piece landed, because the
    // drag had already ended.
    EXPECT_TRUE(EmptyBoard(state));
}

}  // namespace
}  // namespace tessera::testing
