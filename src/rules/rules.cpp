// Checking the rules once and laying out every shape.
#include "rules/rules.hpp"

#include <stdexcept>
#include <string>

namespace tessera::rules {

// The board is built from config_, not from the moved-out parameter, which works because config_
// is declared before empty_ in the class. The loop then fills turned_ in catalogue order, so an
// index from IndexOf serves both config_.kinds and turned_.
Rules::Rules(RulesConfig config) : config_(std::move(config)), empty_(config_.rows, config_.cols) {
    if (config_.weights.empty()) throw std::invalid_argument("the deal has no weight row");
    for (const WeightRow& row : config_.weights)
        if (row.weight.size() != config_.kinds.size())
            throw std::invalid_argument("a weight row has " + std::to_string(row.weight.size()) + " weights for " +
                                        std::to_string(config_.kinds.size()) + " kinds");
    for (size_t i = 0; i < config_.kinds.size(); ++i) {
        const KindRule& kind = config_.kinds[i];
        // A record writes a kind as one of 64 characters.
        if (kind.id < 0 || kind.id >= kMaxCells)
            throw std::invalid_argument("kind numbers run from 0 to 63, not " + std::to_string(kind.id));
        if (kind.cells.empty()) throw std::invalid_argument("kind " + std::to_string(kind.id) + " has no cell");
        // The table grows to the largest number seen, and numbers without a kind hold -1. That
        // mark is also how the next check notices a repeated kind.
        if (static_cast<size_t>(kind.id) >= indexOfId_.size()) indexOfId_.resize(static_cast<size_t>(kind.id) + 1, -1);
        if (indexOfId_[static_cast<size_t>(kind.id)] >= 0)
            throw std::invalid_argument("kind " + std::to_string(kind.id) + " is listed twice");
        indexOfId_[static_cast<size_t>(kind.id)] = static_cast<int>(i);
        const Shape base = Shape::FromCells(kind.cells);
        std::array<Turned, kTurns> turns;
        for (int t = 0; t < kTurns; ++t) {
            turns[static_cast<size_t>(t)].shape = base.Turned(t);
            turns[static_cast<size_t>(t)].footprint = Footprint(turns[static_cast<size_t>(t)].shape, empty_);
        }
        turned_.push_back(std::move(turns));
    }
}

// Builds the rules afresh because each footprint is computed for one board size. The constructor's
// checks run again and may throw for the new size.
Rules Rules::WithBoard(int rows, int cols) const {
    RulesConfig config = config_;
    config.rows = rows;
    config.cols = cols;
    return Rules(std::move(config));
}

int Rules::IndexOf(int id) const {
    return id >= 0 && static_cast<size_t>(id) < indexOfId_.size() ? indexOfId_[static_cast<size_t>(id)] : -1;
}

int Rules::EffectiveTurns(int id, int turns) const {
    const int i = IndexOf(id);
    if (i < 0 || !config_.kinds[static_cast<size_t>(i)].turns) return 0;
    // The second remainder brings negative turns into range: -1 gives 3 and 5 gives 1.
    return (turns % kTurns + kTurns) % kTurns;
}

const Shape& Rules::ShapeOf(int id, int turns) const {
    // An unknown kind has index -1, which becomes a huge size_t, so at() throws std::out_of_range.
    return turned_.at(static_cast<size_t>(IndexOf(id)))[static_cast<size_t>(EffectiveTurns(id, turns))].shape;
}

const Footprint& Rules::FootprintOf(int id, int turns) const {
    return turned_.at(static_cast<size_t>(IndexOf(id)))[static_cast<size_t>(EffectiveTurns(id, turns))].footprint;
}

const WeightRow& Rules::RowFor(int count) const {
    // The first match in listed order wins. With rows of count 5 and 10, set 4 uses the first, set
    // 5 the second, and set 12 falls through to the last.
    for (const WeightRow& row : config_.weights)
        if (row.count > count) return row;
    return config_.weights.back();
}

int Rules::DrawKind(int count, Stream& stream) const {
    return config_.kinds[static_cast<size_t>(WeightedIndex(RowFor(count).weight, stream))].id;
}

int Rules::WeightedIndex(const std::vector<int>& weights, Stream& stream) {
    int64_t sum = 0;
    for (int w : weights) sum += w;
    const int r = stream.Range(0, static_cast<int>(sum) + 1);
    int64_t running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        // With weights 2 and 3, r runs from 0 to 5: 0, 1 and 2 give index 0, and 3, 4 and 5 give
        // index 1. A zero weight after the first never wins, but index 0 still takes r = 0 when
        // its own weight is zero.
        if (weights[i] + running >= r) return static_cast<int>(i);
        running += weights[i];
    }
    return 0;
}

int Rules::LinePoints(int lines) {
    static constexpr std::array<int, 8> kPoints = {0, 10, 30, 60, 100, 150, 250, 500};
    // Compared unsigned, so a negative count lands on the top score like a huge one.
    const auto n = static_cast<unsigned>(lines);
    return n < kPoints.size() ? kPoints[n] : 1000;
}

}  // namespace tessera::rules
