// The tutorial's boards and its drop rule.
#include "rules/tutorial.hpp"

#include <bit>
#include <stdexcept>

namespace tessera::rules {
namespace {

constexpr int kEmpty = -1;

// Board 1: columns 2 to 4 of every row but row 3; I1 lying along row 3 completes the three columns.
int Map1(int r, int c) {
    if (c < 2 || c > 4 || r == 3) return kEmpty;
    switch (r) {
        case 2:
        case 4:
        case 7: return 2;
        case 6: return 3;
        default: return c == 3 && r <= 3 ? 1 : 5;
    }
}

// Board 2: rows 3 to 5 but column 2; I1 standing in column 2 completes the three rows.
int Map2(int r, int c) {
    if (r < 3 || r > 5 || c == 2) return kEmpty;
    if (c <= 4) return 4;
    return r == 4 ? 2 : 5;
}

// Board 3: the cross of rows 3, 4 and columns 3, 4 around a 2 × 2 hole that O1 fills.
int Map3(int r, int c) {
    const bool inRows = r == 3 || r == 4;
    const bool inCols = c == 3 || c == 4;
    if (!inRows && !inCols) return kEmpty;
    if (inRows && inCols) return kEmpty;
    if (r == 5) return 3;
    if (r == 1 || r == 2) return r == 1 && c == 5 ? 1 : 2;
    return c == 5 && r <= 5 ? 1 : 5;
}

}  // namespace

Board TutorialBoard(int n, const Board& empty) {
    using Pattern = int (*)(int, int);
    static constexpr Pattern kPatterns[kTutorialBoards] = {Map1, Map2, Map3};
    if (n < 1 || n > kTutorialBoards) throw std::out_of_range("the tutorial has boards 1 to 3");
    Board board = empty;
    for (int r = 0; r < board.rows(); ++r)
        for (int c = 0; c < board.cols(); ++c)
            if (const int colour = kPatterns[n - 1](r, c); colour != kEmpty) board.Put(r, c, colour);
    return board;
}

Point TutorialGap(int n) {
    // The middle cell of each of the first two boards' gaps, and the centre of board 3's hole.
    static constexpr Point kGaps[kTutorialBoards] = {{3, 3}, {2, 4}, {3.5f, 3.5f}};
    if (n < 1 || n > kTutorialBoards) throw std::out_of_range("the tutorial has boards 1 to 3");
    return kGaps[n - 1];
}

bool TutorialAllows(const Board& board, Mask placed) {
    const Mask filled = board.Filled();
    for (Mask m = placed; m; m &= m - 1) {
        const int i = std::countr_zero(m);
        const Cell k = board.CellAt(i);
        const Mask with = filled | Bit(i);
        const bool lastOfRow = (with & board.RowMask(k.r)) == board.RowMask(k.r);
        const bool lastOfCol = (with & board.ColMask(k.c)) == board.ColMask(k.c);
        if (!lastOfRow && !lastOfCol) return false;
    }
    return true;
}

}  // namespace tessera::rules
