// The piece catalogue asset the game ships with: the sixteen shapes and the weight rows, drawn
// from the rules' own shipped data (src/rules/shipped_rules.hpp), so that the pieces the tray shows
// are the pieces the rules deal.
#pragma once

#include "pieces/pattem_table_obj.hpp"

namespace tessera::scene {

/// The shipped catalogue, built and checked on first use (PattemTableError if it is broken).
const PattemTableObj& PieceCatalogue();

}  // namespace tessera::scene
