// A move's clearing and points, and the order in which the cleared blocks vanish.
#include <gtest/gtest.h>

#include "rules/resolve.hpp"
#include "rules_fixture.hpp"

namespace tessera::rules {
namespace {

Mask CellsOf(const Board& board, const std::vector<Cell>& cells) {
    Mask mask = 0;
    for (const Cell& k : cells) mask |= Bit(board.Index(k.r, k.c));
    return mask;
}

TEST(RulesResolve, ClearsAndScoresDrawnMoves) {
    const Board empty(8, 8);
    struct Case {
        const char* name;
        std::vector<std::string> board;
        std::vector<Cell> piece;
        Mask columns, rows;
        int points;
        std::vector<std::string> after;
    };
    const std::vector<Case> cases = {
        {"no line: one point a block",
         {},
         {{0, 0}, {0, 1}},
         0,
         0,
         2,
         {"........", "........", "........", "........", "........", "........", "........", "11......"}},
        {"one row",
         {"........", "........", "........", "........", "........", "........", "........", ".1111111"},
         {{0, 0}},
         0,
         0b1,
         10 + 1,
         {}},
        // The L at (5,0), (5,1), (4,1) with an old block at (4,0) completes column 0 and row 4;
        // row 4 still counts (4,0) although column 0 clears in the same move.
        {"a column and a row through a cell of the cleared column",
         {"1.......", "1.......", "........", "1.111111", "1.......", "1.......", "1.......", "1......."},
         {{5, 0}, {5, 1}, {4, 1}},
         0b1,
         0b10000,
         30 + 3,
         {"........", "........", ".1......", "........", "........", "........", "........", "........"}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        Board board = test::Draw(empty, t.board);
        const Resolution move = Resolve(board, CellsOf(board, t.piece), 1);
        EXPECT_EQ(move.columns, t.columns);
        EXPECT_EQ(move.rows, t.rows);
        EXPECT_EQ(move.points, t.points);
        if (!t.after.empty()) {
            EXPECT_EQ(board, test::Draw(empty, t.after)) << board.Text();
        }
    }
}

TEST(RulesResolve, EightLinesScoreTheTopOfTheTable) {
    EXPECT_EQ(Rules::LinePoints(0), 0);
    EXPECT_EQ(Rules::LinePoints(2), 30);
    EXPECT_EQ(Rules::LinePoints(7), 500);
    EXPECT_EQ(Rules::LinePoints(8), 1000);
    EXPECT_EQ(Rules::LinePoints(-1), 1000);
}

TEST(RulesResolve, ClearedBlocksVanishOutwardFromThePiece) {
    const Board empty(4, 4);
    // Row 1 full but for (1,1); column 1 full but for (1,1): a single cell at (1,1) clears both.
    Board board = test::Draw(empty, {".2..", ".2..", "2.22", ".2.."});
    const std::vector<Cell> piece = {{1, 1}};
    const Resolution move = Resolve(board, CellsOf(board, piece), 3);
    ASSERT_EQ(move.columns, Mask{0b10});
    ASSERT_EQ(move.rows, Mask{0b10});
    const std::vector<VanishRun> runs = VanishOrder(empty, piece, move);
    std::vector<std::vector<std::pair<Cell, bool>>> got;
    for (const VanishRun& run : runs) {
        got.emplace_back();
        for (const auto& e : run.entries) got.back().push_back({e.cell, e.old});
    }
    const std::vector<std::vector<std::pair<Cell, bool>>> expected = {
        {{{1, 1}, false}, {{2, 1}, true}, {{3, 1}, true}},  // column 1 from the piece up
        {{{0, 1}, true}},                                   // then down
        {{{1, 2}, true}, {{1, 3}, true}},                   // row 1 rightward, (1,1) already gone
        {{{1, 0}, true}},                                   // then leftward
    };
    EXPECT_EQ(got, expected);
}

}  // namespace
}  // namespace tessera::rules
