// The piece catalogue asset the game ships with: the sixteen shapes and the weight rows.
#pragma once

#include <string>
#include <vector>

#include "pieces/pattem_table_obj.hpp"

namespace tessera::scene {

/// The shipped catalogue, built and checked on first use (PattemTableError if it is broken).
const PattemTableObj& PieceCatalogue();

/// A shape grid from rows drawn top row first, 'X' for a cell of the piece, one character per
/// column, at most five columns; stored bottom row first, as the catalogue reads it.
std::vector<bool> ShapeGrid(const std::vector<std::string>& rowsTopFirst);

}  // namespace tessera::scene
