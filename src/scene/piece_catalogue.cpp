// The shipped catalogue asset, laid out from the rules' kinds and weights.
#include "scene/piece_catalogue.hpp"

#include <cassert>

#include "rules/shipped_board.hpp"
#include "rules/shipped_rules.hpp"

namespace tessera::scene {
namespace {

// A shape grid holds rows of five cells from the piece's lowest row up, as the rules' cells are
// numbered.
std::vector<bool> ShapeGrid(const std::vector<rules::Cell>& cells) {
    int rows = 0;
    for (const rules::Cell& cell : cells) {
        assert(cell.c < kPattemGridWidth && "shapes are at most five cells wide");
        rows = std::max(rows, cell.r + 1);
    }
    std::vector<bool> grid(static_cast<size_t>(rows * kPattemGridWidth), false);
    for (const rules::Cell& cell : cells) grid[static_cast<size_t>(cell.r * kPattemGridWidth + cell.c)] = true;
    return grid;
}

PattemTableObj FromRules(const rules::RulesConfig& config) {
    PattemTableObj table;
    for (const rules::KindRule& kind : config.kinds)
        table.listPattemsInfor.push_back({static_cast<Types>(kind.id), ShapeGrid(kind.cells)});
    for (const rules::WeightRow& row : config.weights)
        table.levelData.push_back(
            {static_cast<Level>(table.levelData.size()), row.count, {row.weight.begin(), row.weight.end()}});
    return table;
}

}  // namespace

const PattemTableObj& PieceCatalogue() {
    static const PattemTableObj table = [] {
        PattemTableObj t =
            FromRules(rules::ShippedRulesConfig(rules::kBoardRows, rules::kBoardCols, rules::kPaletteColours));
        t.Validate();
        return t;
    }();
    return table;
}

}  // namespace tessera::scene
