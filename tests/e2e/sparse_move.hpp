// The move that fills a board with holes: a tray piece dropped on the first cell of a sparse
// pattern where it fits, else on any cell, read from a dump; for tests that play to a game over.
#pragma once

#include <string>
#include <vector>

#include "platform/core/json.hpp"

namespace tessera::testing {

using DumpedBoard = std::vector<std::string>;

// Whether a tray slot's dumped cells, their first one put at (row, col), lie on empty cells.
inline bool FitsOnDump(const DumpedBoard& board, const engine::Json& cells, int row, int col) {
    const int r0 = cells[0][0].get<int>(), c0 = cells[0][1].get<int>();
    for (const engine::Json& cell : cells) {
        const int r = row + cell[0].get<int>() - r0, c = col + cell[1].get<int>() - c0;
        if (r < 0 || c < 0 || r >= 8 || c >= 8 || board[size_t(r)][size_t(c)] != '.') return false;
    }
    return true;
}

// The "drag K ROW COL" command for the dump's state, or "" when no tray piece fits anywhere.
inline std::string SparseMove(const engine::Json& state) {
    const auto board = state["board"].get<DumpedBoard>();
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < 3; ++k) {
            const engine::Json& slot = state["tray"][size_t(k)];
            if (slot["state"] != "Show") continue;
            for (int r = 0; r < 8; ++r)
                for (int c = 0; c < 8; ++c) {
                    if ((pass == 1 || (r + c) % 3 == 0) && FitsOnDump(board, slot["cells"], r, c))
                        return "drag " + std::to_string(k) + " " + std::to_string(r) + " " + std::to_string(c);
                }
        }
    return "";
}

}  // namespace tessera::testing
