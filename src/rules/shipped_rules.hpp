// The rules the game ships with, as plain data: the sixteen shapes, the weight rows of the deal,
// the kinds that never turn, the kind never dealt three at once and the tutorial's pieces. Pure:
// it needs nothing of the engine, so the leaderboard server plays reported games by exactly these.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rules/rules.hpp"
#include "rules/types.hpp"

namespace tessera::rules {

/// A kind drawn top row first, 'X' for a cell of the piece, at most five columns.
struct ShippedKind {
    Types type;
    std::vector<std::string> rowsTopFirst;
};

struct ShippedWeightRow {
    /// The row serves the sets whose number is below this.
    int count;
    /// One weight per kind, in the order of ShippedKinds.
    std::vector<int> weight;
};

const std::vector<ShippedKind>& ShippedKinds();
const std::vector<ShippedWeightRow>& ShippedWeights();

/// The cells of a drawn shape in the catalogue's order: bottom row first, left to right; the first
/// is the piece's anchor.
std::vector<Cell> ShapeCells(const std::vector<std::string>& rowsTopFirst);
/// The kinds that look the same after any quarter turn, dealt unturned.
bool NeverTurns(Types type);
/// What the game adds to a catalogue's kinds and weights: the kind never dealt three at once and
/// the tutorial's three pieces.
void AddGameRules(RulesConfig& config);

/// The shipped rules on a `rows` × `cols` board with `paletteSize` colours.
RulesConfig ShippedRulesConfig(int rows, int cols, int paletteSize);
/// The same, built once for a game to hold.
std::shared_ptr<const Rules> ShippedRules(int rows, int cols, int paletteSize);

}  // namespace tessera::rules
