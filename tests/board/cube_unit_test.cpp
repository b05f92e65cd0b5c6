// A block's quarter turn and its drop into a cell.
#include <gtest/gtest.h>

#include "board/game_define.hpp"
#include "board_fixture.hpp"

namespace tessera::testing {
namespace {

using CubeUnitTest = BoardTest;

// A quarter turn takes the offset (row, col) to (-col, row), so (1, 2) becomes (-2, 1) and the
// fourth turn restores it.
TEST_F(CubeUnitTest, FourQuarterTurnsComeBackToTheStart) {
    CubeUnit* cube = pool->GetCube();
    cube->indexRow = 1;
    cube->indexCol = 2;
    cube->scale = 0.5f;
    const Vector3 start = {3.0f, 4.0f, 0};
    cube->transform()->SetPosition(start);
    const Cells expected = {{-2, 1}, {-1, -2}, {2, -1}, {1, 2}};
    for (auto [r, c] : expected) {
        const Vector3 before = cube->transform()->position();
        const int oldRow = cube->indexRow;
        const int oldCol = cube->indexCol;
        cube->RotateUnit();
        EXPECT_EQ(cube->indexRow, r);
        EXPECT_EQ(cube->indexCol, c);
        // The block moves by exactly its change of offset times its scale.
        const Vector3 moved = cube->transform()->position() - before;
        // Columns run along x and rows along y: the first turn moves the block by 0.5 * (1 - 2) =
        // -0.5 in x and 0.5 * (-2 - 1) = -1.5 in y.
        EXPECT_FLOAT_EQ(moved.x, 0.5f * static_cast<float>(c - oldCol));
        EXPECT_FLOAT_EQ(moved.y, 0.5f * static_cast<float>(r - oldRow));
    }
    // Exact equality holds because every step is a multiple of 0.5, which floats add without
    // rounding.
    EXPECT_EQ(cube->transform()->position(), start);
}

TEST_F(CubeUnitTest, MoveCenterPosLaysTheBlockAroundThePieceCentre) {
    CubeUnit* cube = pool->GetCube();
    cube->indexRow = 2;
    cube->indexCol = 0;
    cube->scale = 0.5f;
    cube->MoveCenterPos({1, 1}, {1.0f, 0.5f});
    // The first argument is where the centre goes, the second the centre in (column, row) offsets:
    // x = 1 + (0 - 1) * 0.5 = 0.5 and y = 1 + (2 - 0.5) * 0.5 = 1.75.
    EXPECT_EQ(cube->transform()->position(), Vector3(0.5f, 1.75f, 0));
}

TEST_F(CubeUnitTest, DropWithoutMoveTimeLandsAtOnceAndSettlesToFullSize) {
    CubeUnit* cube = pool->GetCube();
    cube->durationDrop = 0.1f;
    cube->transform()->localScale = Vector3::one() * 0.6f;
    Step();
    cube->DropDown({-3, -3}, {4, 2}, 0);
    EXPECT_EQ(cube->transform()->position(), Vector3(4, 2, 0));
    // Growth has already begun within the call, before another frame is stepped.
    EXPECT_GT(cube->transform()->localScale.x, 0.6f);
    EXPECT_LT(cube->transform()->localScale.x, 1.0f);
    // At 60 frames a second the 0.1 s growth takes six frames; eight leave a margin.
    Steps(8);
    EXPECT_EQ(cube->transform()->localScale, Vector3::one());
}

TEST_F(CubeUnitTest, DropGlidesToItsCellInTheMoveTime) {
    CubeUnit* cube = pool->GetCube();
    Step();
    cube->DropDown({0, 0}, {6, 3}, 0.2f);
    Steps(5);
    const Vector3 halfway = cube->transform()->position();
    // The glide lasts 12 frames and the call itself counts as the first, so five more steps make 6
    // of 12, half the way.
    EXPECT_NEAR(halfway.x, 6 * 6 / 12.0f, 1e-4f);
    EXPECT_NEAR(halfway.y, 3 * 6 / 12.0f, 1e-4f);
    Steps(12);
    EXPECT_EQ(cube->transform()->position(), Vector3(6, 3, 0));
}

TEST_F(CubeUnitTest, AVanishingBlockShrinksFadesBurstsAndGoesBackToThePool) {
    CubeUnit* cube = Put(2, 5, 4);
    cube->startColor = Color::white();
    cube->endColor = Color::white().WithAlpha(0);
    grid->grid(2, 5) = nullptr;  // line clearing takes it off the board first
    Step();
    cube->Effect();
    EXPECT_LT(cube->transform()->localScale.x, 1);
    EXPECT_EQ(effects->count, 0);  // the burst follows 0.02 s later
    // One frame is about 0.017 s, still short of the delay, so the burst needs the second.
    Steps(2);
    EXPECT_EQ(effects->count, 1);
    const EffectCtr::ParticleGroup burst = {effects->transform()->GetChild(0)->gameObject};
    // Cell (row 2, column 5) lies at x = 5, y = 2.
    EXPECT_EQ(burst.mainObj->transform->position(), Vector3(5, 2, 0));
    EXPECT_EQ(burst.mainObj->GetComponent<ParticleSystemRenderer>()->sharedMaterial, effects->listGemmaterial[4]);
    EXPECT_LT(cube->render->color.a, 1);
    EXPECT_TRUE(pool->listCube.empty());
    Steps(6);  // the effect lasts 0.1 s
    ASSERT_EQ(pool->listCube.size(), 1u);
    EXPECT_EQ(pool->listCube.back(), cube);
    EXPECT_EQ(cube->transform()->position(), BlockPool::kParkedPosition);
    // The block comes back still shrunken, so whoever takes it from the pool cannot count on full
    // size.
    EXPECT_NEAR(cube->transform()->localScale.x, cube->targetScale, 1e-5f);
}

TEST_F(CubeUnitTest, SpriteLayerAndAlphaGoToTheRenderer) {
    CubeUnit* cube = pool->GetCube();
    auto sprite = std::make_shared<Sprite>();
    auto gray = std::make_shared<Sprite>();
    cube->SetSprite(SpriteData{sprite, 3});
    EXPECT_EQ(cube->render->sprite, sprite);
    EXPECT_EQ(cube->GetSpriteID(), 3);
    // A bare sprite changes only what is drawn; the block's own colour data stays, unlike with the
    // SpriteData overload above.
    cube->SetSprite(gray);
    EXPECT_EQ(cube->render->sprite, gray);
    EXPECT_EQ(cube->myData.sprite, sprite);
    cube->SetLayer(GameDefine::selectingLayer);
    EXPECT_EQ(cube->render->sortingOrder, 5);
    cube->SetAlpha(GameDefine::pattemDarkAlpha);
    EXPECT_EQ(cube->render->color, Color(1, 1, 1, 0.38f));
}

}  // namespace
}  // namespace tessera::testing
