// The move that fills a board with holes: a tray piece dropped on the first cell of a sparse
// pattern where it fits, else on any cell, read from a dump; for tests that play to a game over.
#pragma once

#include <string>
#include <vector>

#include "platform/core/json.hpp"

namespace tessera::testing {

// The "drag K ROW COL" command for the dump's state, or "" when no tray piece fits anywhere.
inline std::string SparseMove(const engine::Json& state) {
    using engine::Json;
    const auto board = state["board"].get<std::vector<std::string>>();
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < 3; ++k) {
            const Json& slot = state["tray"][size_t(k)];
            if (slot["state"] != "Show") continue;
            const int r0 = slot["cells"][0][0].get<int>(), c0 = slot["cells"][0][1].get<int>();
            for (int r = 0; r < 8; ++r)
                for (int c = 0; c < 8; ++c) {
                    bool fits = pass == 1 || (r + c) % 3 == 0;
                    for (const Json& cell : slot["cells"]) {
                        const int rr = r + cell[0].get<int>() - r0, cc = c + cell[1].get<int>() - c0;
                        fits = fits && rr >= 0 && cc >= 0 && rr < 8 && cc < 8 && board[size_t(rr)][size_t(cc)] == '.';
                    }
                    if (fits) return "drag " + std::to_string(k) + " " + std::to_string(r) + " " + std::to_string(c);
                }
        }
    return "";
}

}  // namespace tessera::testing
