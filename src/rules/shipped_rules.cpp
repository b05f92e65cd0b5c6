// The shipped shapes and weights, tuned for an 8 × 8 board.
#include "rules/shipped_rules.hpp"

namespace tessera::rules {

const std::vector<ShippedKind>& ShippedKinds() {
    static const std::vector<ShippedKind> kinds = {
        {Types::O0, {"X"}},                   // one cell: always fits somewhere
        {Types::O1, {"XX", "XX"}},            // 2 × 2 square
        {Types::O2, {"XXX", "XXX", "XXX"}},   // 3 × 3 square
        {Types::I0, {"XX"}},                  // bar of two
        {Types::I1, {"XXX"}},                 // bar of three along a row
        {Types::I2, {"XXXX"}},                // bar of four
        {Types::I3, {".X.", "XXX", ".X."}},   // plus: the same after any turn
        {Types::L0, {"X.", "XX"}},            // corner of three
        {Types::L1, {"X.", "X.", "XX"}},      // L of four
        {Types::T0, {"XXX", ".X."}},          // T of four
        {Types::LB0, {"X..", "X..", "XXX"}},  // big corner of five
        {Types::Z0, {"XX.", ".XX"}},          // Z of four
        {Types::New1, {"XXXXX"}},             // bar of five: a full board row is eight
        {Types::New2, {"XXX", "XXX"}},        // 2 × 3 block
        {Types::New3, {".X", ".X", "XX"}},    // J of four, the mirror of L1
        {Types::New4, {".XX", "XX."}},        // S of four, the mirror of Z0
    };
    return kinds;
}

// Weights in catalogue order (O0 O1 O2 I0 I1 I2 I3 L0 L1 T0 LB0 Z0 New1 New2 New3 New4). As the
// sets go by, the small forgiving kinds (the single cell, the bar of two, the corner of three)
// lose weight and the bulky ones that need open space (the 3 × 3 square, the big corner, the
// plus, the bar of five, the 2 × 3 block) gain it, so a board that fills up gets harder to keep
// clear. The single cell keeps a weight in every row so that a deal that must find a fitting
// piece can always end.
const std::vector<ShippedWeightRow>& ShippedWeights() {
    static const std::vector<ShippedWeightRow> rows = {
        {6, {12, 10, 2, 10, 10, 6, 1, 10, 6, 6, 2, 4, 2, 3, 6, 4}},
        {16, {9, 9, 4, 8, 9, 7, 2, 8, 7, 7, 4, 6, 3, 4, 7, 6}},
        {31, {6, 8, 5, 6, 8, 7, 3, 6, 7, 7, 6, 7, 5, 5, 7, 7}},
        {1000, {4, 7, 6, 4, 7, 7, 4, 5, 7, 7, 7, 8, 6, 6, 7, 8}},
    };
    return rows;
}

std::vector<Cell> ShapeCells(const std::vector<std::string>& rowsTopFirst) {
    std::vector<Cell> cells;
    const int rows = static_cast<int>(rowsTopFirst.size());
    for (int r = 0; r < rows; ++r) {
        const std::string& row = rowsTopFirst[static_cast<size_t>(rows - 1 - r)];
        for (int c = 0; c < static_cast<int>(row.size()); ++c)
            if (row[static_cast<size_t>(c)] == 'X') cells.push_back({r, c});
    }
    return cells;
}

bool NeverTurns(Types type) { return type == Types::O0 || type == Types::O1 || type == Types::I3; }

void AddGameRules(RulesConfig& config) {
    config.refusedTriple = static_cast<int>(Types::O2);
    // Board 1: I1 lying along the gap; board 2: I1 standing in it; board 3: O1 in the square hole.
    config.tutorial = {
        {{static_cast<int>(Types::I1), 0}, {static_cast<int>(Types::I1), 1}, {static_cast<int>(Types::O1), 0}}};
}

RulesConfig ShippedRulesConfig(int rows, int cols, int paletteSize) {
    RulesConfig config;
    config.rows = rows;
    config.cols = cols;
    config.paletteSize = paletteSize;
    for (const ShippedKind& kind : ShippedKinds())
        config.kinds.push_back({static_cast<int>(kind.type), ShapeCells(kind.rowsTopFirst), !NeverTurns(kind.type)});
    for (const ShippedWeightRow& row : ShippedWeights()) config.weights.push_back({row.count, row.weight});
    AddGameRules(config);
    return config;
}

std::shared_ptr<const Rules> ShippedRules(int rows, int cols, int paletteSize) {
    return std::make_shared<const Rules>(ShippedRulesConfig(rows, cols, paletteSize));
}

}  // namespace tessera::rules
