// Turning shapes and laying them over a board.
#include "rules/shape.hpp"

#include <algorithm>
#include <stdexcept>

namespace tessera::rules {

Shape Shape::FromCells(const std::vector<Cell>& cells) {
    Shape shape;
    if (cells.empty()) return shape;
    for (const Cell& k : cells) shape.cells.push_back({k.r - cells.front().r, k.c - cells.front().c});
    return shape;
}

Shape Shape::Turned(int turns) const {
    Shape turned = *this;
    // The anchor at (0, 0) turns onto itself, so it stays first and stays the origin. One turn
    // takes (0, 1), right of the anchor, to (-1, 0), below it.
    for (int t = 0; t < (turns % 4 + 4) % 4; ++t)
        for (Cell& k : turned.cells) k = {-k.c, k.r};
    return FromCells(turned.cells);
}

Footprint::Footprint(const Cell* cells, int count, const Board& board) : cols_(board.cols()), rows_(board.rows()) {
    if (count < 1 || count > kMaxShapeCells)
        throw std::invalid_argument("a piece has 1 to 25 cells, not " + std::to_string(count));
    count_ = count;
    for (int i = 0; i < count; ++i) {
        const Cell& k = cells[i];
        minR_ = std::min(minR_, k.r);
        maxR_ = std::max(maxR_, k.r);
        minC_ = std::min(minC_, k.c);
        maxC_ = std::max(maxC_, k.c);
        // The distance in bits from the anchor to this cell: on 8 columns, offset (1, -1) is 7.
        deltas_[i] = k.r * cols_ + k.c;
    }
    if (maxR_ - minR_ >= rows_ || maxC_ - minC_ >= cols_) return;  // never fits: empty region
    for (int i = 0; i < count; ++i) base_ |= Bit((cells[i].r - minR_) * cols_ + (cells[i].c - minC_));
    // The anchor columns that keep the piece inside, in one row; then that row for every anchor row.
    const int width = cols_ - (maxC_ - minC_);
    // A piece 3 wide on 8 columns with its anchor at the left has width 6, so columns 0 to 5 are
    // allowed. The full-mask case avoids a shift by the mask's whole width, which is undefined.
    const Mask span = (width >= kMaxCells ? ~Mask{0} : Bit(width) - 1) << -minC_;
    for (int r = -minR_; r < rows_ - maxR_; ++r) region_ |= span << (r * cols_);
}

Mask Footprint::At(int r, int c) const {
    if (r + minR_ < 0 || c + minC_ < 0 || r + maxR_ >= rows_ || c + maxC_ >= cols_ || !region_) return 0;
    return base_ << ((r + minR_) * cols_ + c + minC_);
}

Mask Footprint::Anchors(const Board& board) const {
    const Mask empty = board.Empty();
    Mask anchors = region_;
    // Starting from the region is essential: a delta is a bare bit distance, and without it a cell
    // could run off one row's end onto the next.
    for (int i = 0; i < count_ && anchors; ++i) {
        const int d = deltas_[i];
        // Shifting by the delta brings the state of the cell d bits away onto the anchor's own
        // bit, so the AND keeps anchors whose cell i is empty.
        anchors &= d >= 0 ? empty >> d : empty << -d;
    }
    return anchors;
}

}  // namespace tessera::rules
