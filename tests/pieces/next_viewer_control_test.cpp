// The tray: dealing, the end-of-game test, the fit states and the one-place hint.
#include <gtest/gtest.h>

#include "pieces/tray_fixture.hpp"

namespace tessera::testing {
namespace {

using NextViewerControlTest = TrayTest;

// Only cell of the board left empty: (7, 7).
const std::vector<std::string> kOneGap = {"11111111", "11111111", "11111111", "11111111",
                                          "11111111", "11111111", "11111111", "1111111."};

// Checks the tray as a whole: its three slots are filled by GetNewPattems or by hand with Deal,
// and then judged against the board. UpdatePattems deals when the tray is empty and otherwise ends
// the game if no piece fits, while CheckImpossiblePattem sets which slots are shown or dimmed.
// CheckHelp works from those slot states, so they must be set before it is called.
TEST_F(NextViewerControlTest, DealsThreeShownPiecesAndCountsTheSets) {
    tray->Reset();
    tray->GetNewPattems();
    EXPECT_EQ(tray->count, 1);
    for (const NextViewer* slot : tray->listView) {
        EXPECT_EQ(slot->state, NextViewer::State::Show);
        EXPECT_FALSE(slot->listBlock.empty());
    }
    EXPECT_TRUE(tray->listUnit0.empty() && tray->listUnit1.empty() && tray->listUnit2.empty());
    tray->SetAllBlock();
    EXPECT_TRUE(tray->IsEmptyAll());
    tray->UpdatePattems();  // an empty tray deals instead of ending the game
    EXPECT_EQ(tray->count, 2);
    EXPECT_EQ(gameOvers, 0);
}

// Only a single cell fits this board, so each deal has to include one. Five deals make it unlikely
// that the test passes by a lucky draw.
TEST_F(NextViewerControlTest, RedealsUntilAPieceFitsTheLastGap) {
    Draw(kOneGap);
    for (int deal = 0; deal < 5; ++deal) {
        tray->SetAllBlock();
        tray->GetNewPattems();
        EXPECT_FALSE(tray->InvalidAllPattem());
        EXPECT_FALSE(tray->IsGameOver());
    }
}

TEST_F(NextViewerControlTest, NeverDealsThreeSquaresOfFour) {
    EXPECT_EQ(NextViewerControl::NumberPattemO2(Types::O2, Types::O2, Types::O2), 3);
    EXPECT_EQ(NextViewerControl::NumberPattemO2(Types::O2, Types::I0, Types::O2), 2);
    // A catalogue that offers only the square of four and the single cell, the square heavily.
    PattemTableObj squares = scene::PieceCatalogue();
    // In each level row the square weighs 50 against 1 for the single cell. Drawn by weight alone,
    // three squares would come up in about 94 of 100 deals (50/51 cubed), so forty deals would
    // soon show a missing limit.
    for (LevelData& row : squares.levelData)
        for (size_t i = 0; i < row.weight.size(); ++i)
            row.weight[i] = squares.listPattemsInfor[i].type == Types::O2   ? 50
                            : squares.listPattemsInfor[i].type == Types::O0 ? 1
                                                                            : 0;
    // The tray is given a pointer, so `squares` must stay alive through the deals below.
    tray->pattemTableObj = &squares;
    for (int deal = 0; deal < 40; ++deal) {
        tray->SetAllBlock();
        tray->GetNewPattems();
        EXPECT_LE(NextViewerControl::NumberPattemO2(tray->type0, tray->type1, tray->type2), 2);
    }
}

TEST_F(NextViewerControlTest, EndsTheGameOnlyWhenNoRemainingPieceFits) {
    // One free cell takes neither the flat nor the upright pair, so both slots are stuck and the
    // game ends.
    Draw(kOneGap);
    Deal(0, {{0, 0}, {0, 1}});
    Deal(1, {{0, 0}, {1, 0}});
    tray->UpdatePattems();
    EXPECT_EQ(gameOvers, 1);

    gameOvers = 0;
    // A single cell fits the gap. One playable piece keeps the game going, though slots 0 and 1
    // stay dimmed.
    Deal(2, {{0, 0}});
    tray->UpdatePattems();
    tray->CheckImpossiblePattem();
    EXPECT_EQ(gameOvers, 0);
    EXPECT_EQ(tray->listView[0]->state, NextViewer::State::Hide);
    EXPECT_EQ(tray->listView[1]->state, NextViewer::State::Hide);
    EXPECT_EQ(tray->listView[2]->state, NextViewer::State::Show);
}

TEST_F(NextViewerControlTest, WithoutAGameOverPanelTheStateEndsInGameOver) {
    // With no game flow to call, the tray has to set the game-over state itself.
    registry->gameFlow = nullptr;
    Draw(kOneGap);
    Deal(0, {{0, 0}, {0, 1}});
    tray->CheckGameOver();
    EXPECT_EQ(MainState::state, MainState::State::GameOver);
}

TEST_F(NextViewerControlTest, ShowsTheHintOnlyForTheOnePlayablePieceWithOnePlace) {
    // Row 7 is full but for (7, 0) and (7, 1); everything else is full but for (0, 7).
    const std::vector<std::string> board = {"1111111.", "11111111", "11111111", "11111111",
                                            "11111111", "11111111", "11111111", "..111111"};
    const Cells domino = {{0, 0}, {0, 1}}, single = {{0, 0}}, tall = {{0, 0}, {1, 0}};
    using S = NextViewer::State;
    struct Case {
        std::vector<std::pair<Cells, S>> slots;  // empty offsets: an empty slot
        std::vector<std::vector<int>> hint;
    };
    // The flat pair fits only at (7, 0) and (7, 1), so alone it gets a hint on both cells. A
    // second shown piece removes the hint, and so does a lone single cell, which has three places:
    // (7, 0), (7, 1) and (0, 7).
    const Case cases[] = {
        {{{domino, S::Show}, {tall, S::Hide}, {{}, S::Null}}, {{7, 0}, {7, 1}}},
        {{{domino, S::Show}, {single, S::Show}, {{}, S::Null}}, {}},
        {{{single, S::Show}, {tall, S::Hide}, {tall, S::Hide}}, {}},
    };
    Draw(board);
    for (const Case& tc : cases) {
        tray->SetAllBlock();
        for (int k = 0; k < 3; ++k) {
            const auto& [offsets, state] = tc.slots[static_cast<size_t>(k)];
            if (offsets.empty()) continue;
            // Set by hand, so that the case and not a fit test decides which pieces count as
            // playable.
            Deal(k, offsets)->state = state;
        }
        // Clears the previous case's markers, which would otherwise be read as part of this one.
        help->HideAllBlock();
        tray->CheckHelp();
        std::vector<std::vector<int>> shown;
        for (const GameObject* marker : help->listBlockActive) {
            const Vector3 p = marker->transform->position();
            // Markers stand one unit apart, so y is the row and x the column. The comparison also
            // fixes the order of the markers.
            shown.push_back({static_cast<int>(p.y), static_cast<int>(p.x)});
        }
        EXPECT_EQ(shown, tc.hint);
    }
}

}  // namespace
}  // namespace tessera::testing
