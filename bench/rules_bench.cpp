// The rules core: fit queries on bitmasks beside a cell-by-cell walk of the same board (the
// reference: what a scan costs without masks), and playing back a 100-move replay beside applying
// the same moves to a game directly.
// Run: build/release/bench/rules_bench [--benchmark_filter=Fits]
#include <benchmark/benchmark.h>

#include <random>

#include "rules/fit.hpp"
#include "rules/game.hpp"
#include "rules/shipped_rules.hpp"

namespace tessera {
namespace {

constexpr int kFilled[] = {0, 32, 60};

// The static is built on the first call and lives to the end of the program, so the references to
// footprints and shapes taken from it stay valid through a benchmark.
const rules::Rules& ShippedRules() {
    static const auto rules = rules::ShippedRules(8, 8, 8);
    return *rules;
}

// The fixed seed gives every benchmark the same board for the same count, so the mask queries and
// the walk can be compared. Squares drawn twice are simply drawn over until the count is reached;
// a count above 64 would never be reached.
rules::Board Filled(int cells) {
    std::mt19937 random(2024);
    rules::Board board = ShippedRules().EmptyBoard();
    while (board.BlockCount() < cells) board.Put(static_cast<int>(random() % 8), static_cast<int>(random() % 8), 1);
    return board;
}

// The scan without masks: every anchor, every cell of the piece, each looked up on the board.
bool WalkFitsNowhere(const rules::Board& board, const rules::Shape& shape) {
    for (int r = 0; r < board.rows(); ++r)
        for (int c = 0; c < board.cols(); ++c) {
            bool fits = true;
            // The bounds test comes first, so the board is never asked about a cell outside it.
            // One bad cell rejects the anchor, and the first anchor that passes ends the scan, so
            // a piece that fits nowhere costs the full walk.
            for (const rules::Cell& k : shape.cells)
                if (!board.Inside(r + k.r, c + k.c) || board.Has(r + k.r, c + k.c)) {
                    fits = false;
                    break;
                }
            if (fits) return false;
        }
    return true;
}

void Label(benchmark::State& state, int kind, const rules::Board& board) {
    state.SetLabel("kind " + std::to_string(kind) + ", " + std::to_string(board.BlockCount()) + " cells filled");
}

void BM_FitsNowhere(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const rules::Board board = Filled(kFilled[state.range(1)]);
    // Looked up once outside the loop, so only the query is timed.
    const rules::Footprint& piece = ShippedRules().FootprintOf(kind, 1);
    for (auto _ : state) benchmark::DoNotOptimize(rules::FitsNowhere(board, piece));
    Label(state, kind, board);
}

void BM_FirstFit(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const rules::Board board = Filled(kFilled[state.range(1)]);
    const rules::Footprint& piece = ShippedRules().FootprintOf(kind, 1);
    for (auto _ : state) benchmark::DoNotOptimize(rules::FirstFit(board, piece));
    Label(state, kind, board);
}

void BM_ReferenceWalkFitsNowhere(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const rules::Board board = Filled(kFilled[state.range(1)]);
    // Takes the shape's list of cells where the other two take the footprint, since the walk tests
    // cells one by one.
    const rules::Shape& shape = ShippedRules().ShapeOf(kind, 1);
    for (auto _ : state) benchmark::DoNotOptimize(WalkFitsNowhere(board, shape));
    Label(state, kind, board);
}

void Kinds(benchmark::internal::Benchmark* b) {
    // The second argument is an index into kFilled, not a cell count: 2 means 60 cells. Five kinds
    // on three boards give 15 runs per benchmark.
    for (int fill = 0; fill < 3; ++fill)
        for (int kind : {0, 2, 6, 10, 12}) b->Args({kind, fill});
}
BENCHMARK(BM_FitsNowhere)->Apply(Kinds);
BENCHMARK(BM_FirstFit)->Apply(Kinds);
BENCHMARK(BM_ReferenceWalkFitsNowhere)->Apply(Kinds);

// A self-played game of at least 100 moves, cut at 100.
rules::Replay HundredMoves() {
    // Seeds are tried from 1 upwards until a game lasts long enough; one that ends earlier is
    // dropped. The search is repeatable, so both replay benchmarks get the same moves.
    for (uint64_t seed = 1;; ++seed) {
        rules::Game game(ShippedRules(), seed);
        game.DealSet();
        while (!game.over && game.record().MoveCount() < 100) rules::PlayFirstFit(game);
        // The count is tested rather than the game's end, so a game that finishes exactly on its
        // hundredth move is accepted too.
        if (game.record().MoveCount() == 100) return game.record();
    }
}

void BM_PlayReplay100Moves(benchmark::State& state) {
    const std::string text = rules::EncodeReplay(HundredMoves());
    for (auto _ : state) {
        // Decoding is inside the loop, so the time covers parsing the text as well as playing the
        // moves; encoding is not timed.
        const std::optional<rules::Replay> replay = rules::DecodeReplay(text);
        benchmark::DoNotOptimize(rules::PlayReplay(ShippedRules(), *replay));
    }
    state.SetLabel(std::to_string(text.size()) + " characters");
}
BENCHMARK(BM_PlayReplay100Moves)->Unit(benchmark::kMicrosecond);

void BM_ReferenceApply100Moves(benchmark::State& state) {
    const rules::Replay replay = HundredMoves();
    for (auto _ : state) {
        // Each iteration needs a fresh game from the recorded seed, dealt before the first move as
        // when the moves were recorded, so that they meet the same pieces.
        rules::Game game(ShippedRules(), replay.seed);
        game.DealSet();
        for (const rules::Replay::Group& group : replay.groups)
            for (const rules::Move& move : group.moves) game.Apply(move);
        benchmark::DoNotOptimize(game.score);
    }
}
BENCHMARK(BM_ReferenceApply100Moves)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessera

BENCHMARK_MAIN();
