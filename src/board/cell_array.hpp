// A fixed rows × columns array indexed [row, column], stored row-major: the board's cells.
#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

namespace tessera {

template <class T>
class CellArray {
public:
    CellArray() = default;
    /// `rows` × `cols` cells, each value-initialised (null for pointers).
    CellArray(int rows, int cols)
        : rows_(rows), cols_(cols), cells_(static_cast<std::size_t>(rows > 0 && cols > 0 ? rows * cols : 0)) {}

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    /// The cells row after row: (r, c) is at r × cols() + c.
    const T* data() const { return cells_.data(); }

    T& operator()(int r, int c) {
        assert(r >= 0 && r < rows_ && c >= 0 && c < cols_ && "cell outside the board");
        return cells_[static_cast<std::size_t>(r * cols_ + c)];
    }
    const T& operator()(int r, int c) const {
        assert(r >= 0 && r < rows_ && c >= 0 && c < cols_ && "cell outside the board");
        return cells_[static_cast<std::size_t>(r * cols_ + c)];
    }

private:
    int rows_ = 0;
    int cols_ = 0;
    std::vector<T> cells_;
};

}  // namespace tessera
