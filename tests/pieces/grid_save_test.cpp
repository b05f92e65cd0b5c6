// The saved game on the board: what going to the background stores, and what the next start
// puts back on the board and in the tray.
#include <string>

#include "board/saved_game.hpp"
#include "board/settings.hpp"
#include "pieces/tray_fixture.hpp"

namespace tessera::testing {
namespace {

// Checks the saved game in both directions: a pause during play writes the board, score, tray and
// set count as one text with a continue flag, and LoadDataSave reads them back. Most load tests
// plant a text with Saved, load it and compare board, tray and score; the pause tests look at the
// stored preferences instead. A load uses up what it reads, even when the text is damaged, so each
// further load needs a new text and flag.
class GridSaveTest : public TrayTest {
protected:
    void Pause(bool paused = true) { scene.SendApplicationPause(paused); }

    // A saved-game text for the 8 × 8 board, every cell filled but those of `free`, score 40.
    static std::string Text(const Cells& free, const std::string& slot0, int count = 2) {
        SavedGame game;
        game.cells.assign(64, 1);
        // Cells are stored row by row, eight to a row: (5, 5) is index 45.
        for (auto [r, c] : free) game.cells[static_cast<size_t>(r * 8 + c)] = SavedGame::kEmptyCell;
        game.score = 40;
        if (!slot0.empty())
            game.slots[0] = SavedSlot{slot0.substr(0, slot0.find('-')), std::stoi(slot0.substr(slot0.find('-') + 1))};
        game.count = count;
        return FormatSavedGame(game);
    }
    void Saved(const std::string& text) {
        Settings::SetContinueData(text);
        Settings::SetContinue(1);
    }
    // Keeps the order of listBlock, so comparing two results checks the order of the cubes as well
    // as their places.
    static Cells CellsOf(const NextViewer& slot) {
        Cells cells;
        for (const CubeUnit* cube : slot.listBlock) cells.emplace_back(cube->indexRow, cube->indexCol);
        return cells;
    }
    NextViewer& Slot(int k) { return *tray->listView[static_cast<size_t>(k)]; }
    // The fallbacks -1 and "?" differ from the expected values, so a missing key fails too.
    void ExpectConsumed() {
        EXPECT_EQ(PlayerPrefs::GetInt("continue", -1), 0);
        EXPECT_EQ(PlayerPrefs::GetString("continuedata", "?"), "");
    }
};

TEST_F(GridSaveTest, RestoresTheTwoByThreeExample) {
    grid->numberRow = 2;
    grid->numberCol = 3;
    grid->Preload();
    // Six cells row by row, 9 being an empty one, then the score, three slots and the set count.
    // 2-9-0 becomes row 0, "2.0", and 9-9-5 becomes row 1, "..5"; nothing stands between the two
    // plus signs in a row, so slot 1 is empty.
    Saved("2-9-0-9-9-5-+123+L0-1++I1-3+4");
    ASSERT_TRUE(grid->LoadDataSave());
    EXPECT_EQ(Picture(), (std::vector<std::string>{"2.0", "..5"}));
    EXPECT_EQ(grid->grid(1, 2)->row, 1);
    EXPECT_EQ(grid->grid(1, 2)->col, 2);
    EXPECT_EQ(display->scoreInt, 123);
    EXPECT_EQ(display->scoreTxt->text, "123");
    EXPECT_EQ(Slot(0).myType, Types::L0);
    EXPECT_EQ(Slot(0).rotateTime, 1);
    EXPECT_EQ(Slot(1).state, NextViewer::State::Null);
    EXPECT_EQ(Slot(2).myType, Types::I1);
    EXPECT_EQ(Slot(2).rotateTime, 3);
    EXPECT_EQ(tray->count, 4);
    ExpectConsumed();
}

TEST_F(GridSaveTest, WhatThePauseStoresTheNextStartRestores) {
    Draw({"3.1", "..6"});
    display->SetScoreContinue(250);
    grid->game->score = 250;
    // The deal on the next line counts as one more set, which is why 7 is expected after the
    // restore.
    grid->game->count = 6;
    tray->GetNewPattems();
    Slot(1).SetAllBlock();
    Slot(1).state = NextViewer::State::Null;
    // The slot is emptied in the game's own tray as well as in the view, so that both agree when
    // the pause comes.
    grid->game->tray[1] = {};
    const std::vector<std::string> board = Picture();
    Pause();
    EXPECT_EQ(PlayerPrefs::GetInt("continue", 0), 1);
    const std::string text = PlayerPrefs::GetString("continuedata", "");
    EXPECT_NE(text.find("+250+"), std::string::npos) << text;

    const Types kind0 = Slot(0).myType, kind2 = Slot(2).myType;
    const int turns0 = Slot(0).rotateTime, turns2 = Slot(2).rotateTime;
    const Cells cells0 = CellsOf(Slot(0)), cells2 = CellsOf(Slot(2));
    // Board, tray and score are cleared first, so what the checks below find can only have come
    // from the saved text.
    grid->SetAllBlock();
    tray->SetAllBlock();
    tray->Reset();
    display->Reset();

    ASSERT_TRUE(grid->LoadDataSave());
    EXPECT_EQ(Picture(), board);
    EXPECT_EQ(display->scoreInt, 250);
    EXPECT_EQ(tray->count, 7);
    EXPECT_EQ(Slot(0).myType, kind0);
    EXPECT_EQ(Slot(0).rotateTime, turns0);
    EXPECT_EQ(CellsOf(Slot(0)), cells0);
    EXPECT_EQ(Slot(1).state, NextViewer::State::Null);
    EXPECT_EQ(Slot(2).myType, kind2);
    EXPECT_EQ(Slot(2).rotateTime, turns2);
    EXPECT_EQ(CellsOf(Slot(2)), cells2);
    ExpectConsumed();
    EXPECT_FALSE(grid->LoadDataSave()) << "a saved game is restored once";
}

TEST_F(GridSaveTest, AnUnknownKindRestoresAsTheSingleCell) {
    Saved(Text({{0, 0}, {0, 1}}, "Q9-2"));
    ASSERT_TRUE(grid->LoadDataSave());
    EXPECT_EQ(Slot(0).myType, Types::O0);
    EXPECT_EQ(Slot(0).state, NextViewer::State::Show);
    EXPECT_EQ(gameOvers, 0);
}

// The two free cells do not touch, so a piece of more than one cell has no place. The load itself
// dims the slot and ends the game, with no move made.
TEST_F(GridSaveTest, ARestoredTrayThatFitsNowhereEndsTheGame) {
    Saved(Text({{0, 0}, {5, 5}}, "I1-0"));
    ASSERT_TRUE(grid->LoadDataSave());
    EXPECT_EQ(Slot(0).state, NextViewer::State::Hide);
    EXPECT_EQ(gameOvers, 1);
}

// The three free cells lie side by side in row 0, which leaves room for the piece. No deal
// happens, so the count stays at the saved 2.
TEST_F(GridSaveTest, ARestoredPieceThatFitsPlaysOn) {
    Saved(Text({{0, 0}, {0, 1}, {0, 2}}, "I1-0"));
    ASSERT_TRUE(grid->LoadDataSave());
    EXPECT_EQ(Slot(0).state, NextViewer::State::Show);
    EXPECT_EQ(gameOvers, 0);
    EXPECT_EQ(tray->count, 2);
}

// With no piece to restore, the load deals a set itself, and that deal raises the saved count from
// 3 to 4.
TEST_F(GridSaveTest, ARestoredEmptyTrayIsDealtAtOnce) {
    Saved(Text({{0, 0}, {0, 1}, {1, 0}, {1, 1}, {4, 4}}, "", 3));
    ASSERT_TRUE(grid->LoadDataSave());
    EXPECT_EQ(tray->count, 4);
    for (int k = 0; k < 3; ++k) EXPECT_NE(Slot(k).state, NextViewer::State::Null);
}

TEST_F(GridSaveTest, ADamagedTextIsConsumedAndPutsNothingOnTheBoard) {
    // Holds three cells where the board needs 64. The score and the piece after them are readable,
    // yet neither may be applied.
    Saved("1-1-1-+10+O0-0+++1");
    EXPECT_FALSE(grid->LoadDataSave());
    EXPECT_TRUE(grid->IsEmptyGrid());
    EXPECT_EQ(display->scoreInt, 0);
    EXPECT_TRUE(tray->IsEmptyAll());
    ExpectConsumed();
}

TEST_F(GridSaveTest, AnEmptyTextUnderContinueRestoresNothing) {
    Saved("");
    EXPECT_FALSE(grid->LoadDataSave());
    ExpectConsumed();
}

class PauseOutsideAGame : public GridSaveTest, public ::testing::WithParamInterface<MainState::State> {};

TEST_P(PauseOutsideAGame, StoresNothing) {
    Draw({"12"});
    Deal(0, {{0, 0}});
    // A marker, not a real saved game: any write by the pause would replace it.
    Saved("old");
    WalkTo(GetParam());
    Pause();
    EXPECT_EQ(PlayerPrefs::GetInt("continue", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetString("continuedata", ""), "old");
}

INSTANTIATE_TEST_SUITE_P(GridSave, PauseOutsideAGame,
                         ::testing::Values(MainState::State::Home, MainState::State::GameOver,
                                           MainState::State::Waiting, MainState::State::Exit,
                                           MainState::State::LeaderBorad));

TEST_F(GridSaveTest, ComingBackStoresNothing) {
    Draw({"12"});
    Deal(0, {{0, 0}});
    Pause(false);
    // Looks for the key itself, since a stored 0 would also be a write.
    EXPECT_FALSE(PlayerPrefs::HasKey("continue"));
}

// First a piece in the tray with a bare board, then cells on the board with a bare tray. Either
// way the pause only clears the flag; the old text stays where it is.
TEST_F(GridSaveTest, PausingWithAnEmptyBoardOrTrayLeavesNoSavedGame) {
    Deal(0, {{0, 0}});
    Saved("old");
    Pause();
    EXPECT_EQ(PlayerPrefs::GetInt("continue", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetString("continuedata", ""), "old");

    tray->SetAllBlock();
    Draw({"12"});
    // The first half left the flag at 0, so it is raised again; otherwise the last check would
    // hold even if the pause did nothing.
    Settings::SetContinue(1);
    Pause();
    EXPECT_EQ(PlayerPrefs::GetInt("continue", -1), 0);
}

TEST_F(GridSaveTest, PausingDuringACountUpThatRaisesTheBestStoresTheBest) {
    Settings::SetBest(30);
    display->Reset();
    Draw({"12"});
    Deal(0, {{0, 0}});
    display->UpScoreTxt(45);
    // One frame starts the count-up towards 45 and leaves it running, so the pause must store the
    // final score, not the number on show.
    Step();
    ASSERT_TRUE(display->scoreRuning);
    Pause();
    EXPECT_EQ(Settings::GetBest(), 45);
    Steps(120);
    EXPECT_FALSE(display->scoreRuning);
    EXPECT_TRUE(display->isOverBest) << "the new-best mark still shows when the count-up ends";
    EXPECT_EQ(Settings::GetBest(), 45);
}

// The counterpart of the test above: 45 is under the best of 300, so the pause must not overwrite
// it.
TEST_F(GridSaveTest, PausingDuringACountUpBelowTheBestLeavesTheBest) {
    Settings::SetBest(300);
    display->Reset();
    Draw({"12"});
    Deal(0, {{0, 0}});
    display->UpScoreTxt(45);
    Step();
    Pause();
    EXPECT_EQ(Settings::GetBest(), 300);
}

}  // namespace
}  // namespace tessera::testing
