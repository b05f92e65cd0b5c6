// Moving a tray piece with the pointer, as a finger does, for the end-to-end tests: where a dumped
// slot's piece fits on an empty board, and where to hold the pointer to put it there.
#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "platform/core/json.hpp"
#include "scene/scene_values.hpp"

namespace tessera::testing {

struct Cell {
    int row = 0, col = 0;
};

// A cell of the empty board where the slot's piece fits with its anchor (its first block) there.
inline std::optional<Cell> AnchorThatFits(const engine::Json& slot) {
    const engine::Json& cells = slot["cells"];
    const int r0 = cells[0][0].get<int>(), c0 = cells[0][1].get<int>();
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col) {
            const bool fits = std::all_of(cells.begin(), cells.end(), [&](const engine::Json& cell) {
                const int r = row + cell[0].get<int>() - r0, c = col + cell[1].get<int>() - c0;
                return r >= 0 && c >= 0 && r < 8 && c < 8;
            });
            if (fits) return Cell{row, col};
        }
    return std::nullopt;
}

// The world point for the pointer that holds the grown piece with its anchor over `cell`: the
// piece is centred on the mean of its blocks and held the touch distance above the pointer.
inline std::string PointerOver(const engine::Json& slot, Cell cell) {
    const engine::Json& cells = slot["cells"];
    float meanRow = 0, meanCol = 0;
    for (const engine::Json& c : cells) {
        meanRow += c[0].get<float>();
        meanCol += c[1].get<float>();
    }
    meanRow /= float(cells.size());
    meanCol /= float(cells.size());
    const float x = float(cell.col) - (cells[0][1].get<float>() - meanCol);
    const float y = float(cell.row) - (cells[0][0].get<float>() - meanRow) - scene::Values().tray.drag.distanceTouch;
    return std::to_string(x) + " " + std::to_string(y);
}

}  // namespace tessera::testing
