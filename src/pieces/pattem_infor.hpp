// The records of the piece catalogue asset: one shape per kind, and the weight rows that bias
// the random choice as a game goes on.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/types.hpp"

namespace tessera {

/// Cells per row of a shape grid.
inline constexpr int kPattemGridWidth = 5;

/// One catalogue entry: a kind and its shape.
struct PattemInfor {
    Types type = Types::O0;
    /// Rows of 5 cells from the piece's lowest row up: entry j is row j / 5, column j % 5;
    /// true cells belong to the piece.
    std::vector<bool> grid;
};

/// Labels a weight row; nothing reads it.
enum class Level : int32_t {
    Level_1 = 0,
    Level_2 = 1,
    Level_3 = 2,
    Level_4 = 3,
    Level_5 = 4,
    Level_6 = 5,
    Level_7 = 6
};

/// One weight row.
struct LevelData {
    Level level = Level::Level_1;
    /// The row applies while the set number (1 for a game's first set) is below this.
    int32_t Count = 0;
    /// One non-negative weight per catalogue entry, in catalogue order.
    std::vector<int32_t> weight;
};

}  // namespace tessera
