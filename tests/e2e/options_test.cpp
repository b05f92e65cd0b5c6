// The options card through the binary: opened from the pause panel's gear, each switch stored
// under its own key and applied at once, closed by back; defaults that leave the preferences
// alone; calm motion from the command line; the gems' marks; and the steadier drop.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "e2e/game_process.hpp"
#include "e2e/play_to_game_over.hpp"
#include "scene/scene_values.hpp"

namespace tessera::testing {
namespace {

using Board = std::vector<std::string>;
const std::vector<std::string> kOptionKeys = {"taptoplace", "symbols", "calmmotion", "snap"};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Cells of a board row that hold a block, whatever its colour.
int Filled(const std::string& row) { return static_cast<int>(row.size() - std::count(row.begin(), row.end(), '.')); }

TEST(Options, EverySwitchIsStoredUnderItsKeyAndKeptForTheNextStart) {
    const std::string prefs = GameProcess::ReturningPlayerPrefs();
    {
        GameProcess game(1, prefs);
        game.Send("wait 1");
        Json state = game.Dump();
        for (const std::string& key : kOptionKeys) {
            EXPECT_FALSE(state["options"][key].get<bool>()) << key;
            EXPECT_FALSE(state["prefs"].contains(key)) << key << ": a default writes nothing";
        }
        Click(game, "pause");
        game.Send("wait 0.5");
        Click(game, "options");
        game.Send("wait 0.5");
        state = game.Dump();
        ASSERT_TRUE(state["optionsPanel"].get<bool>());
        EXPECT_TRUE(state["panels"]["pause"].get<bool>()) << "the card opens over the pause panel";
        for (const std::string& key : kOptionKeys) {
            Click(game, key);
            state = game.Dump();
            EXPECT_TRUE(state["options"][key].get<bool>()) << key;
            EXPECT_EQ(state["prefs"][key], 1) << key;
        }
        Click(game, "symbols");
        EXPECT_EQ(game.Dump()["prefs"]["symbols"], 0);
        game.Send("back");
        game.Send("wait 0.5");
        state = game.Dump();
        EXPECT_FALSE(state["optionsPanel"].get<bool>());
        EXPECT_TRUE(state["panels"]["pause"].get<bool>()) << "back closes the card alone";
    }
    GameProcess again(1, prefs);
    again.Send("wait 1");
    const Json options = again.Dump()["options"];
    EXPECT_EQ(options, Json({{"taptoplace", true}, {"symbols", false}, {"calmmotion", true}, {"snap", true}}));
}

TEST(Options, ReducedMotionOnTheCommandLineIsCalmForThatRunAlone) {
    const std::string prefs = GameProcess::ReturningPlayerPrefs();
    GameProcess game(1, prefs, {"--reduced-motion"});
    game.Send("wait 1");
    const Json state = game.Dump();
    EXPECT_TRUE(state["options"]["calmmotion"].get<bool>());
    EXPECT_FALSE(state["prefs"].contains("calmmotion"));
}

// A line cleared with calm motion on throws no chips and scores as always.
TEST(Options, CalmMotionClearsWithoutBursts) {
    for (const bool calm : {false, true}) {
        // The bottom row full but for its last cell, and an I0 (one cell) in the tray.
        std::string board;
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) board += (r == 0 && c < 7) ? "1-" : "9-";
        GameProcess game(1, GameProcess::PrefsWith({{"timeplay", 1},
                                                    {"calmmotion", calm ? 1 : 0},
                                                    {"continue", 1},
                                                    {"continuedata", board + "+0+O0-0+O0-0+O0-0+1"}}));
        game.Send("wait 1");
        game.Send("drag 0 0 7");
        game.Send("wait 1");
        const Json state = game.Dump();
        EXPECT_EQ(state["board"][0], "........") << "calm " << calm;
        EXPECT_EQ(state["bursts"].get<int>() == 0, calm) << "calm " << calm;
    }
}

TEST(Options, SymbolsMarkTheGemsAtOnceAndOffRestoresTheirLook) {
    const std::string dir = ::testing::TempDir();
    GameProcess game(1);
    game.Send("wait 1");
    game.Send("screenshot " + dir + "plain.png");
    Click(game, "pause");
    game.Send("wait 0.5");
    Click(game, "options");
    game.Send("wait 0.5");
    Click(game, "symbols");
    Click(game, "closeOptions");
    game.Send("wait 0.5");
    Click(game, "pause");
    game.Send("wait 1");
    game.Send("screenshot " + dir + "marked.png");
    Click(game, "pause");
    game.Send("wait 0.5");
    Click(game, "options");
    game.Send("wait 0.5");
    Click(game, "symbols");
    Click(game, "closeOptions");
    game.Send("wait 0.5");
    Click(game, "pause");
    game.Send("wait 1");
    game.Send("screenshot " + dir + "plain-again.png");
    game.Dump();
    const std::string plain = ReadFile(dir + "plain.png");
    ASSERT_FALSE(plain.empty());
    EXPECT_NE(ReadFile(dir + "marked.png"), plain);
    EXPECT_EQ(ReadFile(dir + "plain-again.png"), plain);
}

// Takes the middle slot's piece, carries the pointer to (x, y) and lets go there.
void DragMiddleSlotTo(GameProcess& game, float x, float y) {
    const scene::TrayValues& tray = scene::Values().tray;
    const Vector2 slot = tray.slotPositions[1] + tray.bottomPosition.xy();
    game.Send("press " + std::to_string(slot.x) + " " + std::to_string(slot.y));
    game.Send("frames 12");
    game.Send("move " + std::to_string(x) + " " + std::to_string(y));
    game.Send("frames 2");
    game.Send("release");
    game.Send("wait 0.6");
}

// The O1 (2 × 2) of seed 1's middle slot released with its anchor at (6.6, 6.6): the nearest
// cell, (7, 7), puts it off the board; the snap drops it on (6, 6), within half a cell.
TEST(Options, SnapDropsOnAFittingNeighbourWithinHalfACell) {
    for (const bool snap : {false, true}) {
        GameProcess game(1, GameProcess::PrefsWith({{"timeplay", 1}, {"snap", snap ? 1 : 0}}));
        game.Send("wait 1");
        ASSERT_EQ(game.Dump()["tray"][1]["type"], "O1");
        const scene::TrayValues& tray = scene::Values().tray;
        // The anchor is half a cell below and left of the piece's centre.
        const float x = 6.6f + 0.5f, y = 6.6f + 0.5f - tray.drag.distanceTouch;
        DragMiddleSlotTo(game, x, y);
        const Board board = game.Dump()["board"].get<Board>();
        for (const std::string& row : {board[6].substr(6), board[7].substr(6)})
            EXPECT_EQ(Filled(row), snap ? 2 : 0) << "snap " << snap;
    }
}

// On a small window (cells under 48 points) the snap holds the piece higher above the finger.
TEST(Options, SnapHoldsThePieceHigherOnSmallCells) {
    for (const bool snap : {false, true}) {
        GameProcess game(1, GameProcess::PrefsWith({{"timeplay", 1}, {"snap", snap ? 1 : 0}}), {"--size", "300x600"});
        game.Send("wait 1");
        ASSERT_EQ(game.Dump()["tray"][1]["type"], "O1");
        const scene::TrayValues& tray = scene::Values().tray;
        // With the pointer held for the larger distance, the anchor is over (3, 3) only then.
        const float x = 3 + 0.5f, y = 3 + 0.5f - tray.drag.distanceTouchSmall;
        DragMiddleSlotTo(game, x, y);
        // The O1 covers rows 3 and 4 from there, or rows 2 and 3 a cell lower without the snap.
        const Board board = game.Dump()["board"].get<Board>();
        EXPECT_EQ(Filled(board[3].substr(3, 2)), 2) << "snap " << snap;
        EXPECT_EQ(Filled(board[snap ? 4 : 2].substr(3, 2)), 2) << "snap " << snap;
        EXPECT_EQ(Filled(board[snap ? 2 : 4].substr(3, 2)), 0) << "snap " << snap;
    }
}

}  // namespace
}  // namespace tessera::testing
