// Writes seeded self-played games for the benchmark's requests that carry a replay: one line a
// game, its score, a space and its replay text form-encoded, so the wrk script sends it as is.
// Usage: leaderboard_bench_replays [GAMES]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "replay_check.hpp"
#include "rules/game.hpp"

// A person's pace: a second and a half a move, well above the server's floors.
constexpr int kTenthsPerMove = 15;

int main(int argc, char** argv) {
  using namespace tessera;
  const long games = argc > 1 ? std::atol(argv[1]) : 10'000;
  const rules::Rules rules(leaderboard::ShippedBoardRules());
  for (long seed = 1; seed <= games; ++seed) {
    rules::Game game(rules, static_cast<uint64_t>(seed) * 0xD1B54A32D192ED03ull);
    game.DealSet();
    while (!game.over) rules::PlayFirstFit(game);
    rules::Replay record = game.record();
    for (rules::Replay::Group& group : record.groups)
      group.tenths.assign(group.moves.size(), kTenthsPerMove);
    std::string line = std::to_string(game.score) + ' ';
    for (const char c : rules::EncodeReplay(record)) {
      if (c == '/') line += "%2F";
      else line += c;
    }
    std::puts(line.c_str());
  }
  return 0;
}
