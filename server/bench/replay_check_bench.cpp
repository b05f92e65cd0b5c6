// What checking one reported game costs the server: the longest of 10,000 seeded self-played
// games played back in full (decode, play every move, hash), the same replay known by its hash,
// and compressing it for the kept games; and the public page's expansion of it (inflated as
// kept, every move laid out as JSON). The per-move counter scales the full check to a replay
// at the size limit.
// Run: build/<dir>/server/replay_check_bench
#include <benchmark/benchmark.h>

#include "compression.hpp"
#include "game_expansion.hpp"
#include "replay_check.hpp"
#include "rules/game.hpp"

namespace tessera::leaderboard {
namespace {

const rules::Rules& GameRules() {
  static const rules::Rules rules(ShippedBoardRules());
  return rules;
}

struct Longest {
  std::string replay;
  int32_t score = 0;
  int moves = 0;
};

const Longest& LongestGame() {
  static const Longest longest = [] {
    Longest best;
    for (uint64_t seed = 1; seed <= 10'000; ++seed) {
      rules::Game game(GameRules(), seed * 0x9E3779B97F4A7C15ull);
      game.DealSet();
      while (!game.over) rules::PlayFirstFit(game);
      if (game.record().MoveCount() > best.moves) {
        best = {rules::EncodeReplay(game.record()), game.score, game.record().MoveCount()};
      }
    }
    return best;
  }();
  return longest;
}

void BM_CheckPlayedInFull(benchmark::State& state) {
  const Longest& game = LongestGame();
  ReplayChecker checker(ShippedBoardRules());
  for (auto _ : state) {
    const ReplayCheck check = checker.Check("device", game.replay, game.score);
    if (!check.Proven()) state.SkipWithError("the replay did not prove its score");
    benchmark::DoNotOptimize(check);
  }
  state.counters["moves"] = game.moves;
  state.counters["bytes"] = static_cast<double>(game.replay.size());
  state.counters["ns_per_move"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * game.moves,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CheckPlayedInFull)->Unit(benchmark::kMicrosecond);

void BM_CheckKnownByHash(benchmark::State& state) {
  const Longest& game = LongestGame();
  ReplayChecker checker(ShippedBoardRules());
  checker.Remember("device", checker.Check("device", game.replay, game.score));
  for (auto _ : state) benchmark::DoNotOptimize(checker.Check("device", game.replay, game.score));
}
BENCHMARK(BM_CheckKnownByHash)->Unit(benchmark::kMicrosecond);

void BM_CompressForKeeping(benchmark::State& state) {
  const Longest& game = LongestGame();
  std::size_t size = 0;
  for (auto _ : state) {
    const std::string packed = Compress(game.replay);
    size = packed.size();
    benchmark::DoNotOptimize(packed);
  }
  state.counters["packed_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_CompressForKeeping)->Unit(benchmark::kMicrosecond);

void BM_ExpandForThePage(benchmark::State& state) {
  const Longest& game = LongestGame();
  const std::string kept = Compress(game.replay);
  std::size_t size = 0;
  for (auto _ : state) {
    const auto text = Inflate(kept, kMaxReplayBytes);
    const auto expanded = text ? ExpandGame(GameRules(), *text) : std::nullopt;
    if (!expanded) state.SkipWithError("the kept game did not expand");
    size = expanded ? expanded->size() : 0;
    benchmark::DoNotOptimize(expanded);
  }
  state.counters["moves"] = game.moves;
  state.counters["json_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_ExpandForThePage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessera::leaderboard

BENCHMARK_MAIN();
