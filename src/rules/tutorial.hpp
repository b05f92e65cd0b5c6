// The first-run tutorial as rules: its three scripted boards, each with one gap that the piece
// dealt into the middle slot fills, and its stricter drop rule.
#pragma once

#include "rules/board.hpp"

namespace tessera::rules {

inline constexpr int kTutorialBoards = 3;

/// Scripted board `n` (1 to 3) on a board of `empty`'s size: blocks in their colours.
Board TutorialBoard(int n, const Board& empty);
/// The centre of board `n`'s gap, in cells (x = column, y = row): where the piece goes.
struct Point {
    float x = 0;
    float y = 0;
};
Point TutorialGap(int n);

/// The tutorial's drop rule: every cell of `placed` must be the last gap of its row or of its
/// column on `board` as it stands before the drop.
bool TutorialAllows(const Board& board, Mask placed);

}  // namespace tessera::rules
