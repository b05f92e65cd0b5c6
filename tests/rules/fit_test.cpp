// Fit queries on bitmasks, held against a cell-by-cell reference on random boards.
#include <gtest/gtest.h>

#include <random>

#include "rules/fit.hpp"
#include "rules_fixture.hpp"

namespace tessera::rules {
namespace {

// Tries a shape the slow way, one cell at a time, so the mask queries have an answer worked out
// without masks to be held against. Each cell is an offset from the anchor (r, c). The board's
// edge is tested before the cell is read, so the random test may also ask about anchors off the
// board.
bool ReferenceFits(const Board& board, const Shape& shape, int r, int c) {
    for (const Cell& k : shape.cells)
        if (!board.Inside(r + k.r, c + k.c) || board.Has(r + k.r, c + k.c)) return false;
    return true;
}

// Gathers the anchors row by row from row 0, then by column. The order matters: the first entry is
// what FirstFit must return, and the list's size settles the other two queries.
std::vector<Cell> ReferenceAnchors(const Board& board, const Shape& shape) {
    std::vector<Cell> anchors;
    for (int r = 0; r < board.rows(); ++r)
        for (int c = 0; c < board.cols(); ++c)
            if (ReferenceFits(board, shape, r, c)) anchors.push_back({r, c});
    return anchors;
}

TEST(RulesFit, QueriesOnDrawnBoards) {
    const Rules rules(test::SmallConfig());
    struct Case {
        const char* name;
        std::vector<std::string> board;
        int kind, turns;
        int fits;  // places, 2 meaning two or more
        // Compared only when something fits, so the cases with no place leave it at {}.
        Cell first;
    };
    // Boards are drawn top row first, so the last string is row 0: in "111...11" the gap covers
    // columns 3 to 5 and the lying bar anchors at (0, 3). The turned L has a cell at (-1, 0), so
    // no anchor in row 0 works and its first place is (1, 0).
    const std::vector<Case> cases = {
        {"empty board, bar", {}, 1, 0, 2, {0, 0}},
        {"one gap of three in row 0",
         {"11111111", "11111111", "11111111", "11111111", "11111111", "11111111", "11111111", "111...11"},
         1,
         0,
         1,
         {0, 3}},
        {"the same gap refuses the standing bar",
         {"11111111", "11111111", "11111111", "11111111", "11111111", "11111111", "11111111", "111...11"},
         1,
         1,
         0,
         {}},
        {"L turned once lands below-left of its anchor",
         {"........", "........", "........", "........", "........", "........", "........", "........"},
         2,
         1,
         2,
         {1, 0}},
        {"3 x 3 square on a board with only a 3 x 2 hole",
         {"11111111", "11111111", "11111111", "11111111", "11111111", "11111111", "...11111", "...11111"},
         3,
         0,
         0,
         {}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        const Board board = test::Draw(rules.EmptyBoard(), t.board);
        const Footprint& piece = rules.FootprintOf(t.kind, t.turns);
        EXPECT_EQ(FitsNowhere(board, piece), t.fits == 0);
        EXPECT_EQ(FitsTwiceOrMore(board, piece), t.fits >= 2);
        if (t.fits) {
            ASSERT_TRUE(FirstFit(board, piece));
            EXPECT_EQ(*FirstFit(board, piece), t.first);
        }
    }
}

TEST(RulesFit, MatchesCellByCellReferenceOnRandomBoards) {
    // A fixed seed gives the same boards on each run, so a failure can be repeated.
    std::mt19937_64 random(12345);
    // 8 x 8 uses the whole 64-cell mask; the single row and single column leave many shapes no
    // room in one direction.
    const std::vector<std::pair<int, int>> sizes = {{8, 8}, {5, 7}, {1, 9}, {10, 6}, {8, 1}};
    for (const auto& [rows, cols] : sizes) {
        const Rules rules(test::SmallConfig(rows, cols));
        for (int round = 0; round < 300; ++round) {
            Board board = rules.EmptyBoard();
            // A percentage from 0 to 100, held against draws of 0 to 99: 0 leaves the board empty
            // and 100 fills it.
            const int fill = static_cast<int>(random() % 101);
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < cols; ++c)
                    if (static_cast<int>(random() % 100) < fill) board.Put(r, c, 1);
            for (const KindRule& kind : rules.config().kinds)
                for (int turns = 0; turns < 4; ++turns) {
                    const Shape& shape = rules.ShapeOf(kind.id, turns);
                    const Footprint& piece = rules.FootprintOf(kind.id, turns);
                    const std::vector<Cell> expected = ReferenceAnchors(board, shape);
                    ASSERT_EQ(FitsNowhere(board, piece), expected.empty()) << board.Text();
                    ASSERT_EQ(FitsTwiceOrMore(board, piece), expected.size() >= 2) << board.Text();
                    if (!expected.empty()) {
                        ASSERT_EQ(*FirstFit(board, piece), expected.front()) << board.Text();
                    }
                    // Shapes here reach at most two cells from their anchor, so three rows and
                    // columns beyond each edge take in anchors partly and wholly off the board.
                    for (int r = -3; r < rows + 3; ++r)
                        for (int c = -3; c < cols + 3; ++c)
                            ASSERT_EQ(FitsAt(board, piece, r, c), ReferenceFits(board, shape, r, c))
                                << "kind " << kind.id << " turns " << turns << " at " << r << "," << c << "\n"
                                << board.Text();
                }
        }
    }
}

TEST(RulesFit, QuarterTurnsMapOffsetsAndComeBackAfterFour) {
    const Shape l = Shape::FromCells({{0, 0}, {0, 1}, {1, 0}});
    // A quarter turn takes (r, c) to (-c, r), so (0, 1) becomes (-1, 0). The vectors compare in
    // order, so a turn must also keep the cells' order.
    EXPECT_EQ(l.Turned(1).cells, (std::vector<Cell>{{0, 0}, {-1, 0}, {0, 1}}));
    EXPECT_EQ(l.Turned(4), l);
    EXPECT_EQ(l.Turned(-1), l.Turned(3));
}

TEST(RulesFit, KindsThatNeverTurnKeepTheirShape) {
    const Rules rules(test::SmallConfig());
    EXPECT_EQ(rules.ShapeOf(4, 1), rules.ShapeOf(4, 0));
    EXPECT_EQ(rules.EffectiveTurns(4, 3), 0);
    // The L, which may turn, shows that turns do change a shape that allows them.
    EXPECT_NE(rules.ShapeOf(2, 1), rules.ShapeOf(2, 0));
}

// Each case starts from a fresh valid config, so only the one change can cause the throw: an id of
// 64, an id already taken by the first kind, or five weights for six kinds.
TEST(RulesFit, ARulesTableThatCannotBeRecordedIsRefused) {
    RulesConfig config = test::SmallConfig();
    config.kinds[1].id = 64;
    EXPECT_THROW(Rules{config}, std::invalid_argument);
    config = test::SmallConfig();
    config.kinds[1].id = 0;
    EXPECT_THROW(Rules{config}, std::invalid_argument);
    config = test::SmallConfig();
    config.weights[0].weight.pop_back();
    EXPECT_THROW(Rules{config}, std::invalid_argument);
}

// The product of the sides is what counts: 1 x 64 just fits, while 9 x 8 makes 72 cells.
TEST(RulesFit, BoardSizeIsBoundedByTheMask) {
    EXPECT_NO_THROW(Board(8, 8));
    EXPECT_NO_THROW(Board(1, 64));
    EXPECT_THROW(Board(9, 8), std::invalid_argument);
    EXPECT_THROW(Board(0, 8), std::invalid_argument);
}

}  // namespace
}  // namespace tessera::rules
