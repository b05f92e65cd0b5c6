// The board as a value: rows × cols cells (at most 64), which ones hold a block as one bitmask,
// and each block's colour. Bit r × cols + c is cell (r, c), so the bits run row-major from
// (0, 0) and the lowest set bit is the first place in scan order.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>

namespace tessera::rules {

using Mask = uint64_t;

/// Largest board: every cell is one bit of a Mask.
inline constexpr int kMaxCells = 64;
/// Colour of an empty cell.
inline constexpr int8_t kNoColour = -1;

struct Cell {
    int r = 0;
    int c = 0;
    bool operator==(const Cell&) const = default;
};

class Board {
public:
    Board() = default;
    /// An empty board; rows × cols must be between 1 and kMaxCells.
    Board(int rows, int cols);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    int Index(int r, int c) const { return r * cols_ + c; }
    Cell CellAt(int index) const { return {index / cols_, index % cols_}; }
    bool Inside(int r, int c) const { return r >= 0 && c >= 0 && r < rows_ && c < cols_; }

    /// Every cell of the board.
    Mask All() const { return all_; }
    Mask Filled() const { return filled_; }
    Mask Empty() const { return all_ & ~filled_; }
    bool IsEmpty() const { return filled_ == 0; }
    int BlockCount() const { return std::popcount(filled_); }
    bool Has(int r, int c) const { return filled_ >> Index(r, c) & 1; }
    /// The block's colour, kNoColour for an empty cell.
    int ColourAt(int r, int c) const { return colour_[static_cast<size_t>(Index(r, c))]; }

    void Put(int r, int c, int colour);
    void Remove(int r, int c);
    /// Empties every cell of `cells`.
    void Remove(Mask cells);

    /// The cells of row r, of column c.
    Mask RowMask(int r) const { return rowBits_ << (r * cols_); }
    Mask ColMask(int c) const { return colBits_ << c; }

    /// The board as text, row 0 first, one character a column: '.' for an empty cell, else the
    /// colour's digit ('?' past 9).
    std::string Text() const;

    bool operator==(const Board&) const = default;

private:
    int rows_ = 0;
    int cols_ = 0;
    Mask all_ = 0;
    Mask rowBits_ = 0;
    Mask colBits_ = 0;
    Mask filled_ = 0;
    std::array<int8_t, kMaxCells> colour_{};
};

/// The mask of the single cell `index`.
inline constexpr Mask Bit(int index) { return Mask{1} << index; }

}  // namespace tessera::rules
