// Board set-up and cell edits.
#include "rules/board.hpp"

#include <stdexcept>

namespace tessera::rules {

Board::Board(int rows, int cols) : rows_(rows), cols_(cols) {
    if (rows < 1 || cols < 1 || rows * cols > kMaxCells)
        throw std::invalid_argument("a board has 1 to 64 cells, not " + std::to_string(rows) + " x " +
                                    std::to_string(cols));
    // Shifting a 64-bit value by 64 is undefined, so a board of 64 cells takes all ones directly.
    // A 3 × 3 board gets Bit(9) - 1, the nine lowest bits.
    all_ = rows * cols == kMaxCells ? ~Mask{0} : Bit(rows * cols) - 1;
    rowBits_ = cols == kMaxCells ? ~Mask{0} : Bit(cols) - 1;
    // One bit at the start of each row, which ColMask shifts by the column: with 3 columns, bits
    // 0, 3 and 6.
    for (int r = 0; r < rows; ++r) colBits_ |= Bit(r * cols);
    colour_.fill(kNoColour);
}

void Board::Put(int r, int c, int colour) {
    const int i = Index(r, c);
    filled_ |= Bit(i);
    colour_[static_cast<size_t>(i)] = static_cast<int8_t>(colour);
}

void Board::Remove(int r, int c) { Remove(Bit(Index(r, c))); }

void Board::Remove(Mask cells) {
    filled_ &= ~cells;
    // Each pass clears the lowest set bit of m. Equality compares colours too, so an emptied cell
    // must go back to kNoColour.
    for (Mask m = cells & all_; m; m &= m - 1) colour_[static_cast<size_t>(std::countr_zero(m))] = kNoColour;
}

std::string Board::Text() const {
    std::string text;
    for (int r = 0; r < rows_; ++r) {
        if (r) text += '\n';
        for (int c = 0; c < cols_; ++c) {
            const int colour = ColourAt(r, c);
            text += colour == kNoColour ? '.' : colour <= 9 ? static_cast<char>('0' + colour) : '?';
        }
    }
    return text;
}

}  // namespace tessera::rules
