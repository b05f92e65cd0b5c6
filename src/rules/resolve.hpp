// What one drop does to the board: the piece's cells are written, every full column and every
// full row clears, and the move scores the points of its lines plus one a block. Columns are
// found first and a row still counts the cells of columns clearing in the same move, so a piece
// that completes a column and a row across it clears both.
#pragma once

#include <vector>

#include "rules/board.hpp"

namespace tessera::rules {

struct Resolution {
    /// The cells the piece covered.
    Mask placed = 0;
    /// Bit c for each column cleared, bit r for each row cleared.
    Mask columns = 0;
    Mask rows = 0;
    /// Every cell emptied by the clearing.
    Mask cleared = 0;
    int lines = 0;
    /// The points of the lines alone.
    int linePoints = 0;
    /// The lines' points plus the piece's blocks: what the move adds to the score.
    int points = 0;
};

/// Writes `placed` (empty cells of `board`) in `colour`, clears the full lines and says what happened.
Resolution Resolve(Board& board, Mask placed, int colour);

/// One chain of vanishing blocks: they go in order, a block that was on the board before the move
/// waiting its turn, a block of the piece itself going at once.
struct VanishRun {
    struct Entry {
        Cell cell;
        bool old = false;
    };
    std::vector<Entry> entries;
};

/// The chains in which the cleared blocks vanish, outward from the piece: for each cleared column
/// (left to right) from the row of its first piece cell up, then below it downward; then for each
/// cleared row (bottom to top) from the column of its first piece cell rightward, then leftward.
/// A block already in an earlier chain is not repeated; chains left empty are dropped.
/// `pieceCells` are the piece's cells in its own order (its first cell is the fallback start of a
/// line it does not cross); `board` gives only the size.
std::vector<VanishRun> VanishOrder(const Board& board, const std::vector<Cell>& pieceCells, const Resolution& move);

}  // namespace tessera::rules
