// What a game is played by: the board's size, the piece kinds with their cells, the weight rows
// of the deal, the palette's size and the tutorial's pieces, given once by the scene and never
// changed. Every shape in every turn is laid over the board once, here.
#pragma once

#include <array>
#include <vector>

#include "base/stream.hpp"
#include "rules/shape.hpp"

namespace tessera::rules {

/// The deal's own random stream, which nothing else in the game draws from.
using base::SplitMix;
using base::Stream;

/// One kind: its number (the game's name for it), its cells in catalogue order (the first is the
/// anchor) and whether a deal may turn it.
struct KindRule {
    int id = 0;
    std::vector<Cell> cells;
    bool turns = true;
};

/// One weight row: it serves the sets whose number is below `count`; one weight per kind, in
/// catalogue order.
struct WeightRow {
    int count = 0;
    std::vector<int> weight;
};

/// A tray piece the tutorial deals.
struct TutorialPiece {
    int kind = 0;
    int turns = 0;
};

struct RulesConfig {
    int rows = 8;
    int cols = 8;
    int paletteSize = 1;
    std::vector<KindRule> kinds;
    std::vector<WeightRow> weights;
    /// The kind a deal never gives three times at once; -1 for none.
    int refusedTriple = -1;
    /// The middle slot's piece on each of the tutorial's three boards.
    std::array<TutorialPiece, 3> tutorial{};
};

class Rules {
public:
    static constexpr int kTurns = 4;

    /// Throws std::invalid_argument when the board has no room for 1 to 64 cells, a kind's number
    /// is outside 0 to 63, a kind has no cell or is listed twice, there is no weight row, or a
    /// row's length is not the catalogue's.
    explicit Rules(RulesConfig config);

    const RulesConfig& config() const { return config_; }
    /// The same rules on a board of another size.
    Rules WithBoard(int rows, int cols) const;
    const Board& EmptyBoard() const { return empty_; }
    /// The catalogue's place of kind `id`; -1 for a kind it does not hold.
    int IndexOf(int id) const;
    bool Knows(int id) const { return IndexOf(id) >= 0; }
    /// The turns a piece of kind `id` really gets: 0 for a kind that never turns.
    int EffectiveTurns(int id, int turns) const;
    const Shape& ShapeOf(int id, int turns) const;
    const Footprint& FootprintOf(int id, int turns) const;

    /// The weight row for set number `count` (1 for a game's first set): the first whose count
    /// exceeds it, else the last.
    const WeightRow& RowFor(int count) const;
    /// A kind drawn by the weights of set number `count`.
    int DrawKind(int count, Stream& stream) const;
    /// An index into `weights` drawn by weight: index 0 wins one extra chance out of sum + 1,
    /// and an empty list gives 0.
    static int WeightedIndex(const std::vector<int>& weights, Stream& stream);

    /// Points for `lines` lines cleared by one move: 0, 10, 30, 60, 100, 150, 250, 500 for 0 to 7
    /// lines; 1000 for 8 or more, and for any negative count.
    static int LinePoints(int lines);

private:
    struct Turned {
        Shape shape;
        Footprint footprint;
    };
    RulesConfig config_;
    Board empty_;
    std::vector<int> indexOfId_;
    std::vector<std::array<Turned, kTurns>> turned_;
};

}  // namespace tessera::rules
