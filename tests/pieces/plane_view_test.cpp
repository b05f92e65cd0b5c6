// Dragging and dropping: the quick tap, snapping, the drop's time, the preview, the refused drop
// and the move's sounds.
#include <gtest/gtest.h>

#include "pieces/tray_fixture.hpp"

namespace tessera::testing {
namespace {

using PlaneViewTest = TrayTest;

// The pointer is let go two steps after the press, before the held copy has grown. Even though it
// is over the board by then, nothing may be placed and the piece returns to its slot.
TEST_F(PlaneViewTest, AQuickTapSendsThePieceStraightHome) {
    NextViewer* slot = Deal(0, {{0, 0}, {0, 1}});
    Steps(10);
    PointerDown(slot->Position());
    // The press is delivered by hand, after the pointer is down, so that the slot sees a held
    // pointer from the start.
    slot->OnMouseDown();
    Step();
    PointerMove({3, 3});
    Step();
    PointerUp();
    Step();
    EXPECT_EQ(drag->state, PlaneView::State::Free);
    EXPECT_TRUE(slot->isRunningHome);
    EXPECT_TRUE(drag->listBlock.empty());
    EXPECT_TRUE(grid->IsEmptyGrid());
    // Long enough for the flight home to end, after which the blocks must be exactly on their
    // stored slot positions.
    Steps(30);
    EXPECT_FALSE(slot->isRunningHome);
    EXPECT_EQ(slot->state, NextViewer::State::Show);
    EXPECT_EQ(slot->listBlock[0]->transform()->position().xy(), slot->listBlockPos[0]);
}

// The anchor's x gives the column and its y the row. Halves go to the even number: x 2.5 becomes
// column 2, x 3.5 column 4 and y 0.5 row 0. Despite its name, IsInvalidGrid returns true when the
// piece fits, and it leaves the cell in cellAcepted.
TEST_F(PlaneViewTest, TheAnchorSnapsToTheNearestCellHalvesToEven) {
    struct Case {
        Vector2 anchor;
        int row, col;
    };
    const Case cases[] = {{{2.5f, 3.49f}, 3, 2}, {{3.5f, 0.5f}, 0, 4}, {{6.6f, 7.4f}, 7, 7}};
    Deal(0, Types::O0);
    // The test skips the press, so it sets by hand the slot, blocks and grid that the check reads.
    drag->selected = 0;
    drag->listBlock = Piece({{0, 0}});
    drag->grid = grid;
    for (const Case& tc : cases) {
        drag->listBlock[0]->transform()->SetPosition(Vector3(tc.anchor));
        EXPECT_TRUE(drag->IsInvalidGrid());
        EXPECT_EQ(drag->cellAcepted, Vec2(tc.row, tc.col));
    }
    // An x of -0.6 rounds to column -1, which is off the board.
    drag->listBlock[0]->transform()->SetPosition({-0.6f, 2, 0});
    EXPECT_FALSE(drag->IsInvalidGrid());
}

// Offsets are added to the anchor cell: dropped at (2, 4), the piece fills (2, 4), (2, 5) and (3,
// 4). The score of 3 is one point for each block.
TEST_F(PlaneViewTest, ADropWritesFreshBlocksIntoTheCellsAndEmptiesTheSlot) {
    // Slot 0 keeps its piece, so the tray is not empty after the move.
    Deal(0, {{0, 0}});
    Deal(1, {{0, 0}, {0, 1}, {1, 0}}, Types::L0, 0, 3);
    Steps(10);
    Move(1, 2, 4);
    EXPECT_EQ(Picture()[2], "....33..");
    EXPECT_EQ(Picture()[3], "....3...");
    EXPECT_EQ(tray->listView[1]->state, NextViewer::State::Null);
    EXPECT_EQ(drag->state, PlaneView::State::Free);
    EXPECT_EQ(shadow->check[0], false);
    EXPECT_EQ(display->scoreInt, 3);
    EXPECT_EQ(sounds, std::vector<TypeAudio>{TypeAudio::SoundStop});
    // Position and scale are checked after the glide, when a block in row 2, column 5 must rest at
    // (5, 2) at full size.
    Steps(10);
    EXPECT_EQ(grid->grid(2, 5)->transform()->position(), Vector3(5, 2, 0));
    EXPECT_EQ(grid->grid(2, 5)->transform()->localScale, Vector3::one());
}

TEST_F(PlaneViewTest, ARefusedDropLeavesTheBoardAsItWasAndFliesHome) {
    Draw({"1.......", "........", "........", "........", "........", "........", "........", "........"});
    NextViewer* slot = Deal(0, {{0, 0}, {0, 1}});
    Steps(10);
    Move(0, 0, 0);  // covers the occupied cell
    Move(0, 7, 7);  // the second cell would be off the board
    EXPECT_EQ(Picture()[0], "1.......");
    EXPECT_EQ(grid->Rows()[7], "........");
    EXPECT_EQ(slot->state, NextViewer::State::Show);
    EXPECT_TRUE(sounds.empty());
    Steps(30);
    EXPECT_EQ(slot->listBlock[0]->transform()->position().xy(), slot->listBlockPos[0]);
}

TEST_F(PlaneViewTest, DropTimeIsDistanceOverSpeedUpToACap) {
    drag->grid = grid;
    drag->nextViewerCtr = tray;
    drag->pattemCreater = creater;
    drag->speedMoveDrop = 2;  // 0.05 units take 0.025 s; 0.41 units would take 0.2 s but take 0.09
    Deal(0, {{0, 0}});
    Deal(1, {{0, 0}});
    struct Case {
        Vector2 anchor;
        int frames;  // frames until the glide's end and the settling
    };
    for (const Case& tc : {Case{{3.05f, 3}, 1}, Case{{3.9f, 3.4f}, 5}}) {
        grid->SetAllBlock();
        Deal(0, Types::O0);
        drag->listBlock = Piece({{0, 0}});
        drag->listBlock[0]->transform()->SetPosition(Vector3(tc.anchor));
        ASSERT_TRUE(drag->IsInvalidGrid());
        // These two values stand for what a real drag would have found out before the release;
        // CheckSelectedBlock then makes the drop.
        drag->groundAcepted = true;
        drag->selected = 0;
        drag->CheckSelectedBlock();
        CubeUnit* placed = grid->grid(drag->cellAcepted.R, drag->cellAcepted.C);
        ASSERT_NE(placed, nullptr);
        // Checking one frame before the end and again at the end pins the duration from both
        // sides. For the one-frame case this means no step at all, so the block must not jump to
        // its cell on the drop itself.
        Steps(tc.frames - 1);
        EXPECT_NE(placed->transform()->position().xy(), placed->GetCorrectPos()) << tc.anchor.x;
        Step();
        EXPECT_EQ(placed->transform()->position().xy(), placed->GetCorrectPos()) << tc.anchor.x;
        drag->SetAllBlock();
    }
}

// Row 0 lacks only column 7, so a block held there would complete it. The preview paints the seven
// blocks already in the row with the piece's colour 4 and lists them in listFill.
TEST_F(PlaneViewTest, ThePreviewIsComputedOncePerCellAndGoesOverANonFittingCell) {
    Draw({"1111111.", "........", "........", "........", "........", "........", "........", "........"});
    NextViewer* slot = Deal(0, {{0, 0}}, Types::O0, 0, 4);
    Steps(10);
    PointerDown(slot->Position());
    slot->OnMouseDown();
    Steps(8);
    PointerMove(drag->PointerFor(0, 7));
    Step();
    ASSERT_EQ(grid->listFill.size(), 7u);
    EXPECT_EQ(grid->grid(0, 0)->myData.ID, 4);
    EXPECT_EQ(shadow->listBlockRender[0]->transform()->position(), Vector3(7, 0, 0));
    grid->grid(0, 0)->myData.ID = 9;  // a recomputation would paint it 4 again
    // The shift of 0.3 and 0.2 still rounds to the same cell, so nothing is recomputed and the
    // marker 9 stays.
    PointerMove(drag->PointerFor(0, 7) + Vector2(0.3f, 0.2f));
    Step();
    EXPECT_EQ(grid->grid(0, 0)->myData.ID, 9);
    grid->grid(0, 0)->myData.ID = 4;
    // Cell (0, 0) is occupied, so the piece no longer fits. The painted blocks must get their own
    // colour back, and the shadow and the remembered cell must go.
    PointerMove(drag->PointerFor(0, 0));
    Step();
    EXPECT_TRUE(grid->listFill.empty());
    EXPECT_EQ(grid->grid(0, 0)->myData.ID, 1);
    EXPECT_FALSE(shadow->check[0]);
    EXPECT_FALSE(drag->lastResetFillCel.has_value());
}

TEST_F(PlaneViewTest, APieceHeldOverTheCellOfACancelledDragStillShowsItsPreview) {
    Draw({"1111111.", "........", "........", "........", "........", "........", "........", "........"});
    NextViewer* slot = Deal(0, {{0, 0}}, Types::O0, 0, 4);
    Steps(10);
    PointerDown(slot->Position());
    slot->OnMouseDown();
    Steps(8);
    PointerMove(drag->PointerFor(0, 7));
    Step();
    // The drag has to end without a release, which takes another path than a drop but must clear
    // the preview as well.
    Input::SwallowPress();  // the pointer is no longer held, and was not released
    Step();
    EXPECT_EQ(drag->state, PlaneView::State::Free);
    EXPECT_TRUE(grid->listFill.empty());
    Steps(30);
    // Straight to the same cell, arriving before the growth ends.
    PointerDown(slot->Position());
    slot->OnMouseDown();
    PointerMove(drag->PointerFor(0, 7));
    Steps(8);
    // If the remembered cell outlived the cancelled drag, the rule of one computation per cell
    // would skip this one and the list would stay empty.
    EXPECT_EQ(grid->listFill.size(), 7u);
}

// Each clear moves one sound on, starting at SounCollect2 and going from SounCollect5 round to
// SounCollect1. A single miss plays SoundStop but keeps the place: after two clears and a miss,
// the next clear plays SounCollect4. Misses before the first clear do not move it.
TEST_F(PlaneViewTest, TheMovesSoundFollowsTheStreakOfClears) {
    using enum TypeAudio;
    struct Case {
        std::vector<bool> clears;
        std::vector<TypeAudio> sounds;
    };
    const Case cases[] = {
        {{true, true, false, true}, {SounCollect2, SounCollect3, SoundStop, SounCollect4}},
        {{false, false, false, false, false, false, true},
         {SoundStop, SoundStop, SoundStop, SoundStop, SoundStop, SoundStop, SounCollect2}},
        {{true, true, true, true, true, true},
         {SounCollect2, SounCollect3, SounCollect4, SounCollect5, SounCollect1, SounCollect2}},
    };
    for (const Case& tc : cases) {
        // The streak and the recorded sounds carry over between moves, so both must start afresh
        // for each case.
        drag->Reset();
        sounds.clear();
        for (bool clear : tc.clears) {
            grid->SetAllBlock();
            // Seven blocks in row 0 let the single block dropped at column 7 finish the row. On a
            // move that must not clear, the row is left undrawn.
            if (clear) Draw({"1111111."});
            NextViewer* slot = Deal(0, {{0, 0}});
            // A second piece keeps the tray from running empty when the first one is dropped.
            Deal(1, {{0, 0}});
            Steps(10);
            Move(0, 0, 7);
            ASSERT_EQ(slot->state, NextViewer::State::Null);
            Steps(30);
        }
        EXPECT_EQ(sounds, tc.sounds);
    }
}

}  // namespace
}  // namespace tessera::testing
