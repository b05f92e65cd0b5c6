// The piece catalogue asset the game ships with: the sixteen shapes and the weight rows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pieces/pattem_table_obj.hpp"
#include "rules/rules.hpp"

namespace tessera::scene {

/// The shipped catalogue, built and checked on first use (PattemTableError if it is broken).
const PattemTableObj& PieceCatalogue();

/// The rules of a game on a `rows` × `cols` board with `paletteSize` colours, from the catalogue
/// asset: its shapes and weights, the kinds that never turn, the kind never dealt three at once
/// and the tutorial's pieces.
std::shared_ptr<const rules::Rules> MakeRules(const PattemTableObj& catalogue, int rows, int cols, int paletteSize);

/// A shape grid from rows drawn top row first, 'X' for a cell of the piece, one character per
/// column, at most five columns; stored bottom row first, as the catalogue reads it.
std::vector<bool> ShapeGrid(const std::vector<std::string>& rowsTopFirst);

}  // namespace tessera::scene
