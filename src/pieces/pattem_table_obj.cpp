// Checking the catalogue asset, choosing a weight row and drawing by weight.
#include "pieces/pattem_table_obj.hpp"

#include <algorithm>
#include <set>

#include "platform/engine.hpp"
#include "rules/rules.hpp"

namespace tessera {
namespace {

// Names a row by its place counted from 0, for example "weight row 2 (Count 10)".
std::string RowName(size_t i, const LevelData& row) {
    return "weight row " + std::to_string(i) + " (Count " + std::to_string(row.Count) + ")";
}

void ValidateKinds(const std::vector<PattemInfor>& kinds) {
    std::set<Types> seen;
    for (const PattemInfor& entry : kinds) {
        const std::string name(TypeName(entry.type));
        // insert reports false in second when the kind is already in the set, which is how a
        // repeat is noticed.
        if (!seen.insert(entry.type).second) throw PattemTableError("piece catalogue lists kind " + name + " twice");
        // A grid with no entries is caught here as well, because the search ends at once without a
        // true cell.
        if (std::find(entry.grid.begin(), entry.grid.end(), true) == entry.grid.end())
            throw PattemTableError("piece catalogue: kind " + name + " has no cell");
    }
}

// Checks the rows in order and throws at the first fault. Equal neighbouring Counts pass; only a
// decrease is refused, because RowFor stops at the first row that exceeds the score.
void ValidateRows(const std::vector<LevelData>& rows, size_t kinds) {
    if (rows.empty()) throw PattemTableError("piece catalogue has no weight row (levelData is empty)");
    for (size_t i = 0; i < rows.size(); ++i) {
        const LevelData& row = rows[i];
        if (row.weight.size() != kinds)
            throw PattemTableError("piece catalogue: " + RowName(i, row) + " has " + std::to_string(row.weight.size()) +
                                   " weights for " + std::to_string(kinds) + " kinds");
        if (std::any_of(row.weight.begin(), row.weight.end(), [](int32_t w) { return w < 0; }))
            throw PattemTableError("piece catalogue: " + RowName(i, row) + " has a negative weight");
        if (i > 0 && row.Count < rows[i - 1].Count)
            throw PattemTableError("piece catalogue: " + RowName(i, row) + " comes after a larger Count");
    }
}

}  // namespace

void PattemTableObj::Validate() const {
    ValidateKinds(listPattemsInfor);
    ValidateRows(levelData, listPattemsInfor.size());
}

// With Counts 5, 10 and 20, score 4 takes the first row, 5 the second, and 25 falls back to the
// last. The fallback needs at least one row, which Validate ensures.
const LevelData& PattemTableObj::RowFor(int score) const {
    for (const LevelData& row : levelData)
        if (row.Count > score) return row;
    return levelData.back();
}

Types PattemTableObj::GetFixedRandomType(int score) const {
    const int i = RandomWeight(RowFor(score).weight);
    // The drawn index can be used on the catalogue because Validate requires as many weights in a
    // row as there are kinds.
    return listPattemsInfor[static_cast<size_t>(i)].type;
}

int PattemTableObj::RandomWeight(std::vector<int32_t> list) {
    // The rules' draw, so that the weighting is written once; its stream starts from the engine's.
    rules::Stream stream(Random::Next());
    // The stream is made anew for each call from a single engine random number, so nothing carries
    // over between draws except the engine's own generator.
    return rules::Rules::WeightedIndex({list.begin(), list.end()}, stream);
}

}  // namespace tessera
