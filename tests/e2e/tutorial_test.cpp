// The first start as a new player meets it, through the headless script: the three tutorial
// boards, a refused drop, the pause that does not open, the switch to a normal game, and a second
// start that is a normal game once the third board has opened and the tutorial again before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/game_define.hpp"
#include "e2e/game_process.hpp"

namespace tessera::testing {
namespace {

using Board = std::vector<std::string>;

// Row 0 first, as the dump lists the board.
const Board kBoard1 = {"..515...", "..515...", "..222...", "........", "..222...", "..555...", "..333...", "..222..."};
// Rows 3 to 5 lack only column 2, an upright gap three cells high, so one standing piece completes
// all three rows.
const Board kBoard2 = {"........", "........", "........", "44.44555", "44.44222", "44.44555", "........", "........"};
// The 2 by 2 hole at rows 3 and 4, columns 3 and 4, is the only gap in both those rows and both
// those columns. Filling it completes four lines, and as every block lies on one of them, the
// board ends up empty.
const Board kBoard3 = {"...55...", "...22...", "...22...", "555..155", "555..155", "...33...", "...55...", "...55..."};
const Board kEmpty(8, "........");

Board BoardOf(const Json& state) { return state["board"].get<Board>(); }
// An empty slot is dumped with its state alone, so the default gives "" there and a comparison
// with a piece type fails without throwing.
std::string Kind(const Json& state, int slot) { return state["tray"][size_t(slot)].value("type", ""); }
bool Empty(const Json& state, int slot) { return state["tray"][size_t(slot)]["state"] == "Null"; }
bool Finger(const Json& state) { return state["panels"]["tutorialFinger"].get<bool>(); }
bool PauseShown(const Json& state) { return state["panels"]["pause"].get<bool>(); }

// The dragged I1's first cell is its left end lying down and its top end standing up.
constexpr const char* kSolveBoard1 = "drag 1 3 2";
// Row 0 is the bottom row, so the top end goes on row 5 and the piece reaches down to row 3.
constexpr const char* kSolveBoard2 = "drag 1 5 2";
// The O1's first cell is its lower left corner: from (3, 3) it covers rows 3 and 4, columns 3 and
// 4.
constexpr const char* kSolveBoard3 = "drag 1 3 3";

// One process plays all three boards in order, and each step starts from the board the step before
// left, so the drags and waits cannot be reordered.
TEST(Tutorial, TheFirstStartTeachesWithThreeBoardsThenPlaysOn) {
    const std::string prefs = GameProcess::FreshPrefs();
    GameProcess game(5, prefs);
    game.Send("wait 1");
    Json state = game.Dump();
    EXPECT_EQ(state["typePlay"], "Tutorial");
    EXPECT_EQ(state["prefs"].value("timeplay", 0), 0) << "the tutorial is not done on its first board";
    EXPECT_EQ(BoardOf(state), kBoard1);
    EXPECT_TRUE(Empty(state, 0));
    EXPECT_EQ(Kind(state, 1), "I1");
    EXPECT_TRUE(Empty(state, 2));
    EXPECT_TRUE(Finger(state));

    game.Send("click pause");
    game.Send("back");
    game.Send("wait 0.5");
    state = game.Dump();
    EXPECT_FALSE(PauseShown(state)) << "no pause on the first two boards";

    // Columns 5 to 7 of row 0 are free, so the piece would fit. Row 0 would still lack columns 0
    // and 1, and no column fills up, which leaves the missing line as the only ground for refusal.
    game.Send("drag 1 0 5");
    game.Send("wait 0.6");
    state = game.Dump();
    EXPECT_EQ(BoardOf(state), kBoard1) << "a drop that completes nothing is refused";
    EXPECT_EQ(Kind(state, 1), "I1");
    EXPECT_TRUE(Finger(state)) << "the finger comes back after a refused drop";

    game.Send(kSolveBoard1);
    // Long enough for the next board to replace the solved one; a dump taken too early would not
    // show it yet.
    game.Send("wait 1.6");
    state = game.Dump();
    EXPECT_EQ(BoardOf(state), kBoard2);
    // One turn stands the I1 upright, as the gap in column 2 needs.
    EXPECT_EQ(state["tray"][1]["rotateTime"], 1);
    EXPECT_TRUE(Finger(state));
    game.Send("back");
    game.Send("wait 0.5");
    EXPECT_FALSE(PauseShown(game.Dump()));

    game.Send(kSolveBoard2);
    game.Send("wait 1.6");
    state = game.Dump();
    EXPECT_EQ(state["typePlay"], "Normal");
    EXPECT_EQ(BoardOf(state), kBoard3);
    EXPECT_EQ(Kind(state, 1), "O1");
    EXPECT_FALSE(Finger(state));
    // Two boards have been cleared by now, so a zero here shows that their points were dropped.
    EXPECT_EQ(state["score"], 0);
    EXPECT_EQ(state["best"], 0);
    // Indexed without a default: a missing key would read as null, which is not equal to 0, so the
    // preference has to be written.
    EXPECT_EQ(state["prefs"]["best"], 0);
    EXPECT_EQ(state["prefs"]["timeplay"], 1) << "the third board is the player's own game";

    game.Send("click pause");
    game.Send("wait 0.6");
    EXPECT_TRUE(PauseShown(game.Dump())) << "board 3 is a normal game: the pause opens";
    game.Send("back");
    game.Send("wait 0.6");
    // The next drag needs the pause closed, so the test stops here if it is still open.
    ASSERT_FALSE(PauseShown(game.Dump()));

    game.Send(kSolveBoard3);
    game.Send("wait 2");
    state = game.Dump();
    EXPECT_EQ(BoardOf(state), kEmpty);
    EXPECT_EQ(state["score"], GameDefine::GetScore(4) + 4) << "four lines and four blocks, counted from 0";
    // The first deal of three comes only after the O1 is played, and the tutorial's own pieces are
    // not counted as sets.
    EXPECT_EQ(state["count"], 1);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(state["tray"][size_t(k)]["state"], "Show") << "slot " << k;
}

// Where a start leaves the tutorial, and the script that gets it there from the first board.
struct LeftAt {
    const char* where;
    // Sent line by line after the opening "wait 1"; an empty script stays on the first board.
    std::vector<std::string> script;
};

// The last entry relies on timing: 0.5 after the second solve the third board is not open yet,
// while by 1.6 it is.
const std::vector<LeftAt> kLessonMoments = {
    {"on the first board", {}},
    {"on the second board", {kSolveBoard1, "wait 1.6"}},
    {"before the third board opens", {kSolveBoard1, "wait 1.6", kSolveBoard2, "wait 0.5"}},
};

TEST(Tutorial, IsNeverSavedAndIsOfferedAgainUntilTheThirdBoardOpens) {
    for (const LeftAt& moment : kLessonMoments) {
        SCOPED_TRACE(moment.where);
        const std::string prefs = GameProcess::FreshPrefs();
        {
            // The inner block destroys this game before the second one starts on the same
            // preferences file.
            GameProcess first(5, prefs);
            first.Send("wait 1");
            for (const std::string& line : moment.script) first.Send(line);
            // Guards the timing of the script: once the third board is open, the expectations
            // below no longer apply.
            ASSERT_NE(BoardOf(first.Dump()), kBoard3);
            // The preferences are read after this, so anything saved on going to the background
            // would show up in them.
            first.Send("app-pause");
            const Json left = first.Dump();
            EXPECT_EQ(left["prefs"].value("continue", 0), 0);
            EXPECT_EQ(left["prefs"].value("continuedata", ""), "");
            EXPECT_EQ(left["prefs"].value("replay", ""), "");
            EXPECT_EQ(left["prefs"].value("best", 0), 0) << "the tutorial's points are no best";
        }
        // Another seed still has to give the same board and piece, as the tutorial's are fixed.
        GameProcess second(6, prefs);
        second.Send("wait 1");
        const Json state = second.Dump();
        EXPECT_EQ(state["typePlay"], "Tutorial");
        EXPECT_EQ(BoardOf(state), kBoard1);
        EXPECT_EQ(Kind(state, 1), "I1");
        EXPECT_TRUE(Finger(state));
        EXPECT_EQ(state["best"], 0);
    }
}

TEST(Tutorial, IsOfferedOnlyOnceTheThirdBoardHasOpened) {
    const std::string prefs = GameProcess::FreshPrefs();
    {
        GameProcess first(5, prefs);
        first.Send("wait 1");
        first.Send(kSolveBoard1);
        first.Send("wait 1.6");
        first.Send(kSolveBoard2);
        first.Send("wait 1.6");
        // Nothing is played on the third board: its opening alone must be enough to end the
        // tutorial for the next start.
        ASSERT_EQ(BoardOf(first.Dump()), kBoard3);
    }
    GameProcess second(6, prefs);
    second.Send("wait 1");
    const Json state = second.Dump();
    EXPECT_EQ(state["typePlay"], "Normal");
    EXPECT_FALSE(Finger(state));
    EXPECT_EQ(state["count"], 1);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(state["tray"][size_t(k)]["state"], "Show") << "slot " << k;
}

TEST(Tutorial, ARestartBeforeTheLastBoardOpensStartsACleanGame) {
    const std::string prefs = GameProcess::FreshPrefs();
    {
        GameProcess game(5, prefs);
        game.Send("wait 1");
        game.Send(kSolveBoard1);
        game.Send("wait 1.6");
        game.Send(kSolveBoard2);
        // Lands between the second solve and the third board's opening, so the restart comes while
        // that board is still due.
        game.Send("wait 0.2");
        game.Send("click pause");
        game.Send("wait 0.5");
        game.Send("click restart");
        // Well past the 1.6 in which the third board would have opened, so a late arrival would
        // show on the new game's board.
        game.Send("wait 3");
        const Json state = game.Dump();
        EXPECT_EQ(state["state"], "Ingame");
        EXPECT_EQ(BoardOf(state), kEmpty) << "the third board must not land on the new game";
        EXPECT_EQ(state["count"], 1);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(state["tray"][size_t(k)]["state"], "Show") << "slot " << k;
        EXPECT_EQ(state["score"], 0);
        EXPECT_EQ(state["best"], 0) << "the tutorial's points are no best";
        EXPECT_EQ(state["prefs"].value("best", 0), 0);
        EXPECT_EQ(state["prefs"].value("timeplay", 0), 1) << "the player has left the tutorial for a game";
    }
    // The third board never opened in this run, so this start shows that the restart alone also
    // ends the tutorial for good.
    GameProcess again(6, prefs);
    again.Send("wait 1");
    const Json state = again.Dump();
    EXPECT_EQ(state["typePlay"], "Normal");
    EXPECT_EQ(state["best"], 0);
}

}  // namespace
}  // namespace tessera::testing
