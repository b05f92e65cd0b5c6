// The board's placement queries: the row-major first fit, counting fitting places, the bounds,
// emptying the board, and a turned piece whose anchor is not its lowest-leftmost cell.
#include <gtest/gtest.h>

#include <algorithm>

#include "board_fixture.hpp"

namespace tessera::testing {
namespace {

// Offsets are (row, column) pairs and row 0 is the bottom row, so a negative row offset points
// down. The first pair is the anchor that the queries place.
const Cells kOne = {{0, 0}};
const Cells kBarOfThree = {{0, 0}, {0, 1}, {0, 2}};
const Cells kSquare = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};

// Every cell full except those listed.
std::vector<std::string> FullExcept(const Cells& holes) {
    // Starts from a full board of colour 1 and opens the listed cells, so an empty list gives a
    // board with no free cell.
    std::vector<std::string> rows(8, std::string(8, '1'));
    for (auto [r, c] : holes) rows[r][c] = '.';
    return rows;
}

using GridQueries = BoardTest;

TEST_F(GridQueries, ScansFindTheFirstFitRowMajor) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        Cells piece;
        int turns;  // quarter turns applied to the piece before the scan
        bool fitsNowhere;
        // Row then column of the expected anchor. It is (0, 0) when nothing fits, which is also a
        // real cell, so only fitsNowhere tells the two apart.
        Vec2 first;
        bool moreThanOne;
    };
    const std::vector<Case> cases = {
        {"one cell, empty board", {}, kOne, 0, false, {0, 0}, true},
        {"one cell, only hole", FullExcept({{4, 6}}), kOne, 0, false, {4, 6}, false},
        {"lower row beats smaller column", FullExcept({{3, 0}, {2, 5}}), kOne, 0, false, {2, 5}, true},
        {"bar fits only where three cells are free",
         FullExcept({{5, 1}, {5, 2}, {5, 3}, {6, 0}}),
         kBarOfThree,
         0,
         false,
         {5, 1},
         false},
        {"square over one occupied cell", FullExcept({{2, 2}, {2, 3}, {3, 2}}), kSquare, 0, true, {0, 0}, false},
        {"full board", FullExcept({}), kOne, 0, true, {0, 0}, false},
        // Turned once, the bar hangs down from its anchor: offsets (0,0), (-1,0), (-2,0).
        {"bar turned once needs two rows below", {}, kBarOfThree, 1, false, {2, 0}, true},
        // Turned twice it points left: offsets (0,0), (0,-1), (0,-2).
        {"bar turned twice needs two columns left", {}, kBarOfThree, 2, false, {0, 2}, true},
        {"bar turned three times", {}, kBarOfThree, 3, false, {0, 0}, true},
        {"turned bar in a column hole", FullExcept({{1, 7}, {2, 7}, {3, 7}}), kBarOfThree, 1, false, {3, 7}, false},
        {"turned bar, hole too near the bottom", FullExcept({{0, 7}, {1, 7}}), kBarOfThree, 1, true, {0, 0}, false},
    };
    for (const Case& tc : cases) {
        // Draw only adds blocks, so each case needs a new board. SetUp also reassigns grid and
        // pool, so the piece has to be taken after it.
        SetUp();
        Draw(tc.board);
        std::vector<CubeUnit*> piece = Piece(tc.piece);
        for (int t = 0; t < tc.turns; ++t)
            for (CubeUnit* cube : piece) cube->RotateUnit();
        EXPECT_EQ(grid->InvalidPlacePattem(piece), tc.fitsNowhere) << tc.name;
        EXPECT_EQ(grid->GetPlacePattem(piece), tc.first) << tc.name << ": got " << grid->GetPlacePattem(piece).Print();
        // The position has the column as x and the row as y: anchor (4, 6) becomes (6, 4).
        EXPECT_EQ(grid->PosValidPattem(piece), Vector2(static_cast<float>(tc.first.C), static_cast<float>(tc.first.R)))
            << tc.name;
        EXPECT_EQ(grid->ValidPlaceMoreThanOne(piece), tc.moreThanOne) << tc.name;
    }
}

// The scans skip anchors that would put the piece off the board; they must still agree with the
// cell-by-cell fit test everywhere.
TEST_F(GridQueries, ScansAgreeWithTheFitTestOnRandomBoards) {
    const std::vector<Cells> shapes = {
        kOne, kBarOfThree, kSquare, {{0, 0}, {1, 0}, {1, 1}, {1, 2}}, {{0, 1}, {1, 0}, {1, 1}, {2, 1}}};
    for (int trial = 0; trial < 300; ++trial) {
        SetUp();
        // Must follow SetUp, which seeds the generator with 7; seeded before it, every trial would
        // draw the same board.
        Random::InitState(static_cast<uint64_t>(trial));
        // A density drawn per trial gives boards from nearly empty to nearly full, so the scans
        // meet many fits, few and none.
        const float density = Random::Range(0.0f, 1.0f);
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
                if (Random::value() < density) Put(r, c);
        std::vector<CubeUnit*> piece = Piece(shapes[static_cast<size_t>(trial) % shapes.size()]);
        for (int t = Random::Range(0, 4); t > 0; --t)
            for (CubeUnit* cube : piece) cube->RotateUnit();
        std::vector<Vec2> fits;
        // Collects fits by row, then by column, so the front entry is the anchor the first-fit
        // scan must return.
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
                if (!grid->InvalidPoint(piece, r, c)) fits.emplace_back(r, c);
        ASSERT_EQ(grid->InvalidPlacePattem(piece), fits.empty()) << "trial " << trial;
        ASSERT_EQ(grid->GetPlacePattem(piece), fits.empty() ? Vec2() : fits.front()) << "trial " << trial;
        ASSERT_EQ(grid->ValidPlaceMoreThanOne(piece), fits.size() >= 2) << "trial " << trial;
    }
}

TEST_F(GridQueries, FitTestRejectsAnchorsThatPutACellOffTheBoard) {
    const std::vector<CubeUnit*> bar = Piece(kBarOfThree);
    // The bar covers three columns from its anchor: from 6 it would reach column 8, off the board,
    // while from 5 it ends on column 7, the last one.
    EXPECT_TRUE(grid->InvalidPoint(bar, 0, 6));
    EXPECT_TRUE(grid->InvalidPoint(bar, -1, 0));
    EXPECT_TRUE(grid->InvalidPoint(bar, 8, 0));
    EXPECT_TRUE(grid->InvalidPoint(bar, 0, -1));
    EXPECT_FALSE(grid->InvalidPoint(bar, 7, 5));
    Put(7, 6);
    EXPECT_TRUE(grid->InvalidPoint(bar, 7, 5));
}

TEST_F(GridQueries, InsideBorderClassifiesColumnBeforeRow) {
    struct Case {
        int row, col, expected;
    };
    // 1 means left of the board, 2 right of it and 3 below it. The corner (-1, -1) gives 1 because
    // the column decides first. A row above the top gives 0, the same as a cell inside.
    const Case cases[] = {{-1, -1, 1}, {3, -1, 1}, {3, 8, 2}, {-1, 8, 2}, {-1, 3, 3}, {8, 3, 0}, {3, 3, 0}, {0, 7, 0}};
    CubeUnit* cube = pool->GetCube();
    for (const Case& tc : cases) {
        cube->row = tc.row;
        cube->col = tc.col;
        EXPECT_EQ(grid->insideBorder(cube), tc.expected) << tc.row << "," << tc.col;
    }
}

TEST_F(GridQueries, SetAllBlockReturnsEveryBlockToThePoolRowMajor) {
    EXPECT_TRUE(grid->IsEmptyGrid());
    CubeUnit* a = Put(5, 1);
    CubeUnit* b = Put(0, 7);
    CubeUnit* c = Put(5, 0);
    EXPECT_FALSE(grid->IsEmptyGrid());
    grid->SetAllBlock();
    EXPECT_TRUE(grid->IsEmptyGrid());
    // The order follows the cells, not the order of placing: (0, 7), then (5, 0), then (5, 1).
    // Exact equality also shows that each block is returned once.
    EXPECT_EQ(pool->listCube, (std::vector<CubeUnit*>{b, c, a}));
    for (CubeUnit* cube : {a, b, c}) EXPECT_EQ(cube->transform()->position(), BlockPool::kParkedPosition);
}

TEST_F(GridQueries, GrayLevelsAreDrawnFromZeroToFour) {
    std::vector<int> seen(5, 0);
    for (int i = 0; i < 500; ++i) {
        const int g = grid->GetRandGray();
        // The range checks are fatal so that a level outside 0 to 4 stops the test before it
        // indexes seen.
        ASSERT_GE(g, 0);
        ASSERT_LE(g, 4);
        ++seen[static_cast<size_t>(g)];
    }
    // An even spread gives about 100 draws per level, so requiring over 50 leaves room for chance
    // but still catches a level that is rarely or never drawn.
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n > 50; }));
}

}  // namespace
}  // namespace tessera::testing
