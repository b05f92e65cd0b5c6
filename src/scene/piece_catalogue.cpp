// The shipped shapes and weights, tuned for an 8 × 8 board.
#include "scene/piece_catalogue.hpp"

#include <cassert>

#include "pieces/pattem_creater.hpp"

namespace tessera::scene {

std::vector<bool> ShapeGrid(const std::vector<std::string>& rowsTopFirst) {
    std::vector<bool> grid;
    for (auto row = rowsTopFirst.rbegin(); row != rowsTopFirst.rend(); ++row) {
        assert(row->size() <= static_cast<size_t>(kPattemGridWidth) && "shape rows are at most five cells wide");
        for (int c = 0; c < kPattemGridWidth; ++c) grid.push_back(c < static_cast<int>(row->size()) && (*row)[c] == 'X');
    }
    return grid;
}

namespace {

std::vector<PattemInfor> Shapes() {
    return {
        {Types::O0, ShapeGrid({"X"})},                   // one cell: always fits somewhere
        {Types::O1, ShapeGrid({"XX", "XX"})},            // 2 × 2 square
        {Types::O2, ShapeGrid({"XXX", "XXX", "XXX"})},   // 3 × 3 square
        {Types::I0, ShapeGrid({"XX"})},                  // bar of two
        {Types::I1, ShapeGrid({"XXX"})},                 // bar of three along a row
        {Types::I2, ShapeGrid({"XXXX"})},                // bar of four
        {Types::I3, ShapeGrid({".X.", "XXX", ".X."})},   // plus: the same after any turn
        {Types::L0, ShapeGrid({"X.", "XX"})},            // corner of three
        {Types::L1, ShapeGrid({"X.", "X.", "XX"})},      // L of four
        {Types::T0, ShapeGrid({"XXX", ".X."})},          // T of four
        {Types::LB0, ShapeGrid({"X..", "X..", "XXX"})},  // big corner of five
        {Types::Z0, ShapeGrid({"XX.", ".XX"})},          // Z of four
        {Types::New1, ShapeGrid({"XXXXX"})},             // bar of five: a full board row is eight
        {Types::New2, ShapeGrid({"XXX", "XXX"})},        // 2 × 3 block
        {Types::New3, ShapeGrid({".X", ".X", "XX"})},    // J of four, the mirror of L1
        {Types::New4, ShapeGrid({".XX", "XX."})},        // S of four, the mirror of Z0
    };
}

// Weights in catalogue order (O0 O1 O2 I0 I1 I2 I3 L0 L1 T0 LB0 Z0 New1 New2 New3 New4). As the
// sets go by, the small forgiving kinds (the single cell, the bar of two, the corner of three)
// lose weight and the bulky ones that need open space (the 3 × 3 square, the big corner, the
// plus, the bar of five, the 2 × 3 block) gain it, so a board that fills up gets harder to keep
// clear. The single cell keeps a weight in every row so that a deal that must find a fitting
// piece can always end.
std::vector<LevelData> Weights() {
    return {
        {Level::Level_1, 6, {12, 10, 2, 10, 10, 6, 1, 10, 6, 6, 2, 4, 2, 3, 6, 4}},
        {Level::Level_2, 16, {9, 9, 4, 8, 9, 7, 2, 8, 7, 7, 4, 6, 3, 4, 7, 6}},
        {Level::Level_3, 31, {6, 8, 5, 6, 8, 7, 3, 6, 7, 7, 6, 7, 5, 5, 7, 7}},
        {Level::Level_4, 1000, {4, 7, 6, 4, 7, 7, 4, 5, 7, 7, 7, 8, 6, 6, 7, 8}},
    };
}

// The kinds that look the same after any quarter turn are dealt unturned.
bool NeverTurns(Types type) { return type == Types::O0 || type == Types::O1 || type == Types::I3; }

}  // namespace

std::shared_ptr<const rules::Rules> MakeRules(const PattemTableObj& catalogue, int rows, int cols, int paletteSize) {
    rules::RulesConfig config;
    config.rows = rows;
    config.cols = cols;
    config.paletteSize = paletteSize;
    for (const PattemInfor& entry : catalogue.listPattemsInfor) {
        rules::KindRule kind{static_cast<int>(entry.type), {}, !NeverTurns(entry.type)};
        for (const Vec2& cell : PattemCreater::Decode(entry.grid)) kind.cells.push_back({cell.R, cell.C});
        config.kinds.push_back(std::move(kind));
    }
    for (const LevelData& row : catalogue.levelData) config.weights.push_back({row.Count, {row.weight.begin(), row.weight.end()}});
    config.refusedTriple = static_cast<int>(Types::O2);
    // Board 1: I1 lying along the gap; board 2: I1 standing in it; board 3: O1 in the square hole.
    config.tutorial = {{{static_cast<int>(Types::I1), 0}, {static_cast<int>(Types::I1), 1}, {static_cast<int>(Types::O1), 0}}};
    return std::make_shared<const rules::Rules>(std::move(config));
}

const PattemTableObj& PieceCatalogue() {
    static const PattemTableObj table = [] {
        PattemTableObj t;
        t.listPattemsInfor = Shapes();
        t.levelData = Weights();
        t.Validate();
        return t;
    }();
    return table;
}

}  // namespace tessera::scene
