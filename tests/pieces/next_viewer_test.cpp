// A tray slot: turning, centring, touch areas, grow-in, dimming, pick-up and the flight home.
#include <gtest/gtest.h>

#include "board/game_define.hpp"
#include "game/state_walk.hpp"
#include "pieces/tray_fixture.hpp"

namespace tessera::testing {
namespace {

using NextViewerTest = TrayTest;

// Follows one tray slot from laying a piece to its flight home. Lay and Deal fill a slot; the
// piece then grows in over a few frames, and only when that ends are its touch areas placed, which
// is why many tests step ten frames before looking at them. A press on an area reaches the slot,
// which starts the drag if the piece is shown and the game is in play. Cells are read back as row
// and column in the order of listBlock, so comparisons depend on that order.
Cells Offsets(const NextViewer& slot) {
    Cells out;
    for (const CubeUnit* cube : slot.listBlock) out.emplace_back(cube->indexRow, cube->indexCol);
    return out;
}

TEST_F(NextViewerTest, TurnsAllButTheSymmetricKindsAndRecordsTheTurns) {
    struct Case {
        Types type;
        int turns;
        int rotateTime;
        Cells offsets;
    };
    const Cells l = {{0, 0}, {1, 0}, {0, 1}};
    // One turn takes (row, col) to (-col, row): (1, 0) becomes (0, 1) and (0, 1) becomes (-1, 0).
    // I3 and O1 ignore the turns and record 0. Four turns come back to the start but are recorded
    // as 4, and a negative number is recorded without turning anything.
    const Case cases[] = {
        {Types::I3, 3, 0, l},
        {Types::O1, 2, 0, l},
        {Types::L0, 3, 3, {{0, 0}, {0, -1}, {1, 0}}},
        {Types::L0, 1, 1, {{0, 0}, {0, 1}, {-1, 0}}},
        {Types::L0, 4, 4, l},
        {Types::L0, -2, -2, l},
    };
    for (const Case& tc : cases) {
        const NextViewer* slot = Lay(0, l, tc.type, tc.turns);
        EXPECT_EQ(slot->rotateTime, tc.rotateTime) << TypeName(tc.type) << " " << tc.turns;
        EXPECT_EQ(Offsets(*slot), tc.offsets) << TypeName(tc.type) << " " << tc.turns;
    }
}

TEST_F(NextViewerTest, CentresThePieceOnTheSlotAndGrowsItIn) {
    NextViewer* slot = Deal(1, {{0, 0}, {0, 1}, {0, 2}, {1, 2}});
    Steps(10);
    // The slot's centre is the mean of the four cube positions, not the middle of the box around
    // them; for this bent piece the two differ.
    Vector2 sum;
    for (const CubeUnit* cube : slot->listBlock) sum = sum + cube->transform()->position().xy();
    const Vector2 centre = sum / 4;
    EXPECT_NEAR(centre.x, slot->Position().x, 1e-5);
    EXPECT_NEAR(centre.y, slot->Position().y, 1e-5);
    // Neighbouring cubes stand kSlotScale apart, because pieces in the tray are drawn smaller than
    // on the board.
    EXPECT_NEAR(slot->listBlock[1]->transform()->position().x - slot->listBlock[0]->transform()->position().x,
                kSlotScale, 1e-5);
    EXPECT_FALSE(slot->isScaling);
    EXPECT_EQ(slot->listBlock[0]->transform()->localScale.x, kSlotScale);
}

TEST_F(NextViewerTest, TouchAreasCoverEachRunOfTopCells) {
    struct Case {
        Cells offsets;
        std::vector<std::pair<int, int>> scaleAndCol;
    };
    // Neighbouring columns whose top cells share a row form one run: `scale` is its number of
    // columns and `col` its last column. In the last case columns 0 and 1 end at row 0 and column
    // 2 at row 1, giving {2, 1} and {1, 2}.
    const Case cases[] = {
        {{{0, 0}, {0, 1}, {0, 2}, {0, 3}}, {{4, 3}}},
        {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{1, 0}}},
        {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}, {{2, 1}}},
        {{{0, 0}, {0, 1}, {0, 2}, {1, 2}}, {{2, 1}, {1, 2}}},
    };
    for (const Case& tc : cases) {
        NextViewer* slot = Deal(0, tc.offsets);
        ASSERT_EQ(slot->listColiderInfor.size(), tc.scaleAndCol.size());
        for (size_t i = 0; i < tc.scaleAndCol.size(); ++i) {
            EXPECT_EQ(slot->listColiderInfor[i].scale, tc.scaleAndCol[i].first);
            EXPECT_EQ(slot->listColiderInfor[i].col, tc.scaleAndCol[i].second);
        }
    }
    // The bar of four: one area centred on it, placed once the grow-in ends.
    NextViewer* bar = Deal(2, {{0, 0}, {0, 1}, {0, 2}, {0, 3}});
    EXPECT_FALSE(areas->listBlockIndex[2] && !areas->listBlockIndex[2]->empty());
    Steps(10);
    ASSERT_TRUE(areas->listBlockIndex[2]);
    ASSERT_EQ(areas->listBlockIndex[2]->size(), 1u);
    const Transform* area = areas->listBlockIndex[2]->front()->transform;
    EXPECT_NEAR(area->position().x, bar->Position().x, 1e-5);
    EXPECT_NEAR(area->position().y, bar->Position().y + areas->distanceY, 1e-5);
    // Four columns wide, each at the size of a cube in the tray.
    EXPECT_FLOAT_EQ(area->localScale.x, 4 * kSlotScale);
}

// No frame is stepped here: with no grow-in to wait for, the areas must exist as soon as the piece
// is dealt.
TEST_F(NextViewerTest, AZeroGrowInPlacesTheTouchAreasAtOnce) {
    tray->listView[0]->duration = 0;
    Deal(0, {{0, 0}});
    ASSERT_TRUE(areas->listBlockIndex[0]);
    EXPECT_EQ(areas->listBlockIndex[0]->size(), 1u);
}

TEST_F(NextViewerTest, APressOnATouchAreaPicksUpThatSlotsPiece) {
    Deal(1, {{0, 0}, {0, 1}});
    Steps(10);
    // Kept in a variable because the same object is checked after the press, when it must be
    // inactive.
    GameObject* area = areas->listBlockIndex[1]->front();
    area->GetComponent<TouchArea>()->OnMouseDown();
    EXPECT_EQ(drag->state, PlaneView::State::Drag);
    EXPECT_EQ(drag->selected, 1);
    EXPECT_FALSE(area->activeSelf());
}

// The same slot is pressed while dimmed, while shown but out of play, and while shown in play. The
// last press works, which proves that the first two were refused for their state and not for a
// broken set-up.
TEST_F(NextViewerTest, PressesOnDimmedOrEmptySlotsOrOutsidePlayAreIgnored) {
    NextViewer* slot = Deal(0, {{0, 0}});
    slot->state = NextViewer::State::Hide;
    slot->OnMouseDown();
    EXPECT_EQ(drag->state, PlaneView::State::Free);
    slot->state = NextViewer::State::Show;
    WalkTo(MainState::State::Waiting);
    slot->OnMouseDown();
    EXPECT_EQ(drag->state, PlaneView::State::Free);
    WalkTo(MainState::State::Ingame);
    slot->OnMouseDown();
    EXPECT_EQ(drag->state, PlaneView::State::Drag);
}

TEST_F(NextViewerTest, DimsWhenThePieceFitsNowhereAndEndsDarkEvenDuringABrighten) {
    NextViewer* slot = Deal(0, {{0, 0}, {0, 1}, {0, 2}});
    // A chequered board has no two free cells side by side, so the bar of three fits nowhere. The
    // second board below is its mirror pattern and blocks the bar in the same way.
    Draw({".1.1.1.1", "1.1.1.1.", ".1.1.1.1", "1.1.1.1.", ".1.1.1.1", "1.1.1.1.", ".1.1.1.1", "1.1.1.1."});
    slot->state = NextViewer::State::Hide;
    slot->CheckImpossible();  // still fits nowhere: nothing changes
    EXPECT_EQ(slot->state, NextViewer::State::Hide);

    grid->SetAllBlock();
    slot->CheckImpossible();  // fits again: brighten starts
    EXPECT_EQ(slot->state, NextViewer::State::Show);
    // One frame lets the brighten begin without finishing, so the dimming that follows has to take
    // over from it.
    Step();
    Draw({"1.1.1.1.", ".1.1.1.1", "1.1.1.1.", ".1.1.1.1", "1.1.1.1.", ".1.1.1.1", "1.1.1.1.", ".1.1.1.1"});
    slot->CheckImpossible();  // dims while the brighten still runs
    EXPECT_EQ(slot->state, NextViewer::State::Hide);
    // Twelve frames are 0.2 s. If the brighten were left running, it could write its own alpha
    // last and leave a dimmed piece looking bright.
    Steps(12);
    EXPECT_FLOAT_EQ(slot->listBlock[0]->render->color.a, GameDefine::pattemDarkAlpha);
}

TEST_F(NextViewerTest, FliesHomeInDistanceOverSpeedButNeverOverALongCap) {
    struct Case {
        float distance;
        int frames;  // frames of 1/60 s the flight takes
    };
    // speed 10: 0.45 units take 0.045 s (3 frames); 30 units would take 3 s but are capped at 0.37 s.
    const Case cases[] = {{0.45f, 3}, {30, 23}};
    for (const Case& tc : cases) {
        NextViewer* slot = Deal(0, {{0, 0}});
        Steps(10);
        slot->HideAllBlock();
        std::vector<CubeUnit*> copy = Piece({{0, 0}});
        // Puts the cube `distance` to the right of its resting place; the flight starts from where
        // the passed cubes stand.
        copy[0]->transform()->SetPosition(Vector3(slot->listBlockPos[0] + Vector2(tc.distance, 0)));
        slot->ShowAllBlock(copy);
        EXPECT_TRUE(slot->isRunningHome);
        // Stops one frame short, so the checks pin the exact frame of landing and not just an
        // upper limit.
        Steps(tc.frames - 1);
        EXPECT_TRUE(slot->isRunningHome) << tc.distance;
        Step();
        EXPECT_FALSE(slot->isRunningHome) << tc.distance;
        // Compared without a tolerance: the last frame must put the cube exactly on its resting
        // place, or small errors would remain after each flight.
        EXPECT_EQ(slot->listBlock[0]->transform()->position().xy(), slot->listBlockPos[0]);
        EXPECT_EQ(areas->listBlockIndex[0]->size(), 1u);
    }
}

}  // namespace
}  // namespace tessera::testing
