// Full lines: the preview in the piece's colour and its undoing, the clearing after a drop with
// its ripple order and timing, the points, the tutorial's line tests and the partial wipe.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "board_fixture.hpp"

namespace tessera::testing {
namespace {

class GridLines : public BoardTest {
protected:
    // Steps frames until `seconds` have passed and returns, for every block, the game time at
    // which it started to vanish (its scale first dropped below 1).
    std::map<CubeUnit*, float> WatchVanish(const std::vector<CubeUnit*>& blocks, double seconds) {
        std::map<CubeUnit*, float> started;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            Step();
            for (CubeUnit* cube : blocks)
                if (!started.count(cube) && cube->transform()->localScale.x < 1) started[cube] = Time::time;
        }
        return started;
    }
    std::vector<CubeUnit*> Row(int r) {
        std::vector<CubeUnit*> row;
        for (int c = 0; c < 8; ++c) row.push_back(grid->grid(r, c));
        return row;
    }
};

constexpr float kFrame = 1.0f / 60;

TEST_F(GridLines, AMoveThatCompletesNothingScoresItsBlocksOnly) {
    Draw({"11111.1.", "1111...."});
    grid->listFill.push_back({0, 0, {nullptr, 3}});
    const auto placed = Drop({{0, 0}, {1, 0}, {1, 1}, {1, 2}}, 0, 5);
    bool isCollect = false;
    grid->CheckGrid(placed, 0.2f, isCollect);
    EXPECT_FALSE(isCollect);
    EXPECT_EQ(display->scoreInt, 4);
    Steps(12);
    for (Transform* child : scoreCtr->transform()->children()) EXPECT_FALSE(child->gameObject->activeSelf());
    EXPECT_EQ(grid->listFill.size(), 1u);  // the preview's records are not touched
    Steps(60);
    EXPECT_EQ(effects->count, 0);
    EXPECT_EQ(Picture()[1], "1111.000");
}

TEST_F(GridLines, AClearedRowVanishesOutwardFromThePiece) {
    Draw({"", "", "", "222...22"});
    Step();
    const auto placed = Drop({{0, 0}, {0, 1}, {0, 2}}, 3, 3, 4);
    const std::vector<CubeUnit*> line = Row(3);
    const float dropped = Time::time;
    bool isCollect = false;
    grid->CheckGrid(placed, 0.2f, isCollect);

    EXPECT_TRUE(isCollect);
    EXPECT_EQ(Picture()[3], "........");  // the cells are free at once
    EXPECT_EQ(display->scoreInt, 10 + 3);

    std::map<CubeUnit*, float> started = WatchVanish(line, 1.0);
    ASSERT_EQ(started.size(), 8u);
    // After waitDelete + the glide, the placed blocks go together, then one old block per
    // waitPerUnit on each side at once: columns 6 and 2, then 7 and 1, then 0.
    const float first = dropped + 0.1f + 0.2f;
    const float expected[8] = {first + 0.15f, first + 0.10f, first + 0.05f, first,
                               first,         first,         first + 0.05f, first + 0.10f};
    for (int c = 0; c < 8; ++c) {
        EXPECT_GE(started[line[c]], expected[c] - 1e-4f) << "column " << c;
        EXPECT_LE(started[line[c]], expected[c] + 2 * kFrame) << "column " << c;
    }
    EXPECT_EQ(started[line[3]], started[line[5]]);
    EXPECT_EQ(started[line[2]], started[line[6]]);
    EXPECT_EQ(started[line[1]], started[line[7]]);
    EXPECT_LT(started[line[1]], started[line[0]]);
    // Every block of the line is back in the pool, once.
    for (CubeUnit* cube : line) EXPECT_EQ(std::count(pool->listCube.begin(), pool->listCube.end(), cube), 1);
    EXPECT_EQ(effects->count, 8);
}

TEST_F(GridLines, ACrossingColumnAndRowScoreTwoLinesAndTheCrossingVanishesOnce) {
    // Column 4 lacks rows 2 and 3; row 2 lacks columns 4 and 5; the piece fills all three.
    std::vector<std::string> board(8, "....1...");
    board[2] = "1111....";
    board[2][6] = board[2][7] = '1';
    board[3][4] = '.';
    Draw(board);
    const auto placed = Drop({{0, 0}, {0, 1}, {1, 0}}, 2, 4, 5);
    bool isCollect = false;
    grid->CheckGrid(placed, 0, isCollect);
    EXPECT_TRUE(isCollect);
    EXPECT_EQ(display->scoreInt, 30 + 3);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(grid->grid(i, 4), nullptr);
        EXPECT_EQ(grid->grid(2, i), nullptr);
    }
    // The floating text shows the line points at the mean of the placed blocks' positions, the
    // crossing block counted once for its column and once for its row.
    Steps(7);
    GameObject* text = nullptr;
    for (Transform* child : scoreCtr->transform()->children())
        if (child->gameObject->activeSelf()) text = child->gameObject;
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->transform->position(), Vector3(4.25f, 2.25f, 0));
    EXPECT_EQ(text->transform->GetChild(0)->gameObject->GetComponent<TextMesh>()->text, "30");
    EXPECT_EQ(
        text->transform->GetChild(0)->gameObject->GetComponent<TextMesh>()->material()->GetColor("_Color").WithAlpha(1),
        scoreCtr->colorMat[5].WithAlpha(1));
    Steps(120);
    EXPECT_EQ(effects->count, 15);  // 8 + 8 cells, the crossing once
    std::set<CubeUnit*> pooled(pool->listCube.begin(), pool->listCube.end());
    EXPECT_EQ(pooled.size(), pool->listCube.size());
}

TEST_F(GridLines, TheMeanPositionCountsTheCrossingBlockTwice) {
    EXPECT_EQ(Grid::CenterOfList({{4, 2}, {4, 3}, {4, 2}, {5, 2}}), Vector2(4.25f, 2.25f));
}

TEST_F(GridLines, PreviewOnAndOffRestoresEveryCellIncludingTheCrossing) {
    // Column 3 lacks (4, 3) and row 5 lacks (5, 4); they cross at the occupied cell (5, 3).
    for (int r = 0; r < 8; ++r)
        if (r != 4) Put(r, 3, r % 7);
    for (int c = 0; c < 8; ++c)
        if (c != 3 && c != 4) Put(5, c, c % 7);
    Put(0, 0, 6);
    const std::vector<std::string> before = Picture();
    const std::vector<CubeUnit*> piece = Piece({{0, 0}, {0, 1}, {1, 1}}, 2);
    const SpriteData hover = {nullptr, 8};

    grid->CheckGridFillTest(piece, 4, 3, hover, 1);
    EXPECT_EQ(grid->listFill.size(), 13u);  // 7 + 7 cells, the crossing recorded once
    for (int i = 0; i < 8; ++i) {
        if (grid->grid(i, 3)) {
            EXPECT_EQ(grid->grid(i, 3)->myData.ID, 8) << "row " << i;
        }
        if (grid->grid(5, i)) {
            EXPECT_EQ(grid->grid(5, i)->myData.ID, 8) << "column " << i;
        }
    }
    EXPECT_EQ(grid->grid(0, 0)->myData.ID, 6);
    EXPECT_EQ(grid->grid(4, 3), nullptr);  // empty cells under the piece are left to the shadow

    grid->TurnOffAllFillLine();
    EXPECT_TRUE(grid->listFill.empty());
    EXPECT_EQ(Picture(), before);

    // Moving to a place that completes nothing shows nothing.
    grid->CheckGridFillTest(piece, 0, 5, hover, 1);
    EXPECT_TRUE(grid->listFill.empty());
    EXPECT_EQ(Picture(), before);
}

TEST_F(GridLines, ClearedLinesKeepThePreviewColourWhileTheyVanish) {
    Draw({"", "", "", "222...22"});
    const std::vector<CubeUnit*> piece = Piece({{0, 0}, {0, 1}, {0, 2}}, 4);
    grid->CheckGridFillTest(piece, 3, 3, {nullptr, 4}, 1);
    const std::vector<CubeUnit*> old = Row(3);
    const auto placed = Drop({{0, 0}, {0, 1}, {0, 2}}, 3, 3, 4);
    bool isCollect = false;
    grid->CheckGrid(placed, 0, isCollect);
    EXPECT_TRUE(grid->listFill.empty());
    for (CubeUnit* cube : old) {
        if (cube) {
            EXPECT_EQ(cube->myData.ID, 4);
        }
    }
}

TEST_F(GridLines, TutorialLineTestsIgnoreOnlyTheNamedCell) {
    Draw({"", "", "111.1111", "", "", "", "", ""});
    EXPECT_TRUE(grid->IsRowFillWith(2, 3));
    EXPECT_FALSE(grid->IsRowFillWith(2, 4));
    EXPECT_FALSE(grid->IsRowFillWith(1, 3));
    for (int r = 0; r < 8; ++r)
        if (r != 6 && !grid->grid(r, 0)) Put(r, 0);
    EXPECT_TRUE(grid->IsColFillWith(6, 0));
    EXPECT_FALSE(grid->IsColFillWith(5, 0));
}

TEST_F(GridLines, DeleteSomeBlockWipesSeventyPercentRoundedDown) {
    struct Case {
        int blocks, remaining;
    };
    for (const Case tc : {Case{10, 3}, Case{1, 1}, Case{64, 20}, Case{0, 0}}) {
        SetUp();
        for (int i = 0; i < tc.blocks; ++i) Put(i / 8, i % 8);
        grid->DeleteSomeBlock();
        int left = 0;
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) left += grid->grid(r, c) != nullptr;
        EXPECT_EQ(left, tc.remaining) << tc.blocks << " blocks";
        Steps(180);
        EXPECT_EQ(display->scoreInt, 0);
    }
}

}  // namespace
}  // namespace tessera::testing
