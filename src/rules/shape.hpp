// A piece's shape as its rules see it: the cells relative to its anchor (its first cell), and the
// same shape laid over a board of a given size as masks, so that every fit question is a few
// shifts and ANDs instead of a walk over cells.
#pragma once

#include <vector>

#include "rules/board.hpp"

namespace tessera::rules {

/// Cells as offsets (row, column); the first is the anchor, and the offsets are counted from it.
struct Shape {
    std::vector<Cell> cells;

    /// From cells in any frame: each offset becomes relative to the first cell.
    static Shape FromCells(const std::vector<Cell>& cells);
    /// The shape turned `turns` quarter turns clockwise: offset (r, c) becomes (−c, r) per turn.
    Shape Turned(int turns) const;
    int size() const { return static_cast<int>(cells.size()); }
    bool operator==(const Shape&) const = default;
};

/// A shape over a board of one size: where it may be anchored and which cells it covers.
class Footprint {
public:
    static constexpr int kMaxShapeCells = 25;

    Footprint() = default;
    Footprint(const Shape& shape, const Board& board) : Footprint(shape.cells.data(), shape.size(), board) {}
    /// From `count` offsets relative to the anchor, the first being (0, 0).
    Footprint(const Cell* cells, int count, const Board& board);

    /// Anchor cells that keep every cell of the piece on the board.
    Mask Region() const { return region_; }
    /// The cells covered with the anchor on (r, c); 0 when a cell would leave the board.
    Mask At(int r, int c) const;
    /// Every anchor where the piece fits on `board`, as a mask of anchor cells.
    Mask Anchors(const Board& board) const;
    int size() const { return count_; }

private:
    int count_ = 0;
    int deltas_[kMaxShapeCells] = {};
    int cols_ = 0;
    int minR_ = 0, maxR_ = 0, minC_ = 0, maxC_ = 0;
    int rows_ = 0;
    Mask region_ = 0;
    // The cells with the shape's lowest row and column at bit 0.
    Mask base_ = 0;
};

}  // namespace tessera::rules
