// The shipped catalogue asset, made from the shipped rules' data, and the rules of an asset.
#include "scene/piece_catalogue.hpp"

#include <cassert>

#include "pieces/pattem_creater.hpp"
#include "scene/shipped_rules.hpp"

namespace tessera::scene {

std::vector<bool> ShapeGrid(const std::vector<std::string>& rowsTopFirst) {
    std::vector<bool> grid;
    for (auto row = rowsTopFirst.rbegin(); row != rowsTopFirst.rend(); ++row) {
        assert(row->size() <= static_cast<size_t>(kPattemGridWidth) && "shape rows are at most five cells wide");
        for (int c = 0; c < kPattemGridWidth; ++c)
            grid.push_back(c < static_cast<int>(row->size()) && (*row)[c] == 'X');
    }
    return grid;
}

namespace {

std::vector<PattemInfor> Shapes() {
    std::vector<PattemInfor> shapes;
    for (const ShippedKind& kind : ShippedKinds()) shapes.push_back({kind.type, ShapeGrid(kind.rowsTopFirst)});
    return shapes;
}

std::vector<LevelData> Weights() {
    std::vector<LevelData> rows;
    for (const ShippedWeightRow& row : ShippedWeights())
        rows.push_back({static_cast<Level>(rows.size()), row.count, {row.weight.begin(), row.weight.end()}});
    return rows;
}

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
    for (const LevelData& row : catalogue.levelData)
        config.weights.push_back({row.Count, {row.weight.begin(), row.weight.end()}});
    AddGameRules(config);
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
