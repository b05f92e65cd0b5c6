// Fills a leaderboard store with synthetic players for the benchmark: device ids "bench-<i>",
// scores drawn from a long-tailed distribution, all reported now, so every window holds them.
#include <atomic>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "clock.hpp"
#include "public_id.hpp"
#include "redis_store.hpp"
#include "sqlite_store.hpp"

namespace {

using namespace tessera::leaderboard;

struct Options {
  std::string db;
  std::string redis;
  std::string idKey;
  long players = 1'000'000;
  int threads = 8;
};

// Flags come in pairs after the program name, so a complete command line has an odd argc. With
// "--db f --id-key" argc is 4: the loop reads the first pair, stops before the lone flag, and the
// parity test at the end refuses the line.
bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    const std::string value = argv[i + 1];
    if (flag == "--db") options.db = value;
    else if (flag == "--redis") options.redis = value;
    else if (flag == "--id-key") options.idKey = value;
    else if (flag == "--players") options.players = std::stol(value);
    else if (flag == "--threads") options.threads = std::stoi(value);
    else return false;
  }
  // Comparing the two empty() results with != demands exactly one store: both given or neither
  // given is refused.
  return argc % 2 == 1 && !options.idKey.empty() && (options.db.empty() != options.redis.empty());
}

std::unique_ptr<Store> Open(const Options& options) {
  if (options.db.empty()) {
    const auto address = ParseRedisUrl(options.redis);
    if (!address) throw std::runtime_error("bad --redis URL");
    return std::make_unique<RedisStore>(*address);
  }
  return std::make_unique<SqliteStore>(options.db);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: leaderboard_preload (--db FILE | --redis URL) --id-key FILE "
                 "[--players N] [--threads N]\n");
    return 2;
  }
  try {
    const auto store = Open(options);
    // The store is asked whether it holds players before the workers add any, so the answer
    // describes it as it was found.
    const IdHasher hasher(LoadOrCreateKey(options.idKey, store->HoldsPlayers()));
    const int64_t now = SystemClock().NowMillis();
    // Worked out once and shared, so a run that crosses midnight still puts every player in the
    // same periods.
    const auto periods = PeriodsAt(now);
    // Workers claim player numbers from this counter; each number goes to one worker, and a faster
    // one simply takes more.
    std::atomic<long> next{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < options.threads; ++t) {
      // t is copied because the loop goes on changing it while the worker starts; the rest is
      // shared by reference and outlives the workers, which are joined below.
      workers.emplace_back([&, t] {
        // Each worker has its own generator and a fixed seed, 17 for the first and 7936 for the
        // second, so no two draw the same sequence.
        std::mt19937 random(static_cast<unsigned>(t) * 7919u + 17u);
        std::exponential_distribution<double> tail(1.0 / 3000.0);
        for (long i = next++; i < options.players; i = next++) {
          // The distribution's mean is 3000 but it has no upper end; the cap keeps the cast within
          // int32_t.
          const auto score = static_cast<int32_t>(std::min(2.0e9, std::floor(tail(random))));
          const std::string device = std::string("bench-").append(std::to_string(i));
          // Report times spread over one second, player 2500 getting now + 500, so equal scores do
          // not all share a time. No game or replay is attached.
          store->Record({hasher.PublicId(device), score, now + i % 1000, periods,
                         std::string("Bench").append(std::to_string(i)), std::nullopt,
                         std::nullopt});
        }
      });
    }
    for (auto& worker : workers) worker.join();
    std::printf("preloaded %ld players\n", options.players);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "leaderboard_preload: %s\n", error.what());
    return 1;
  }
  return 0;
}
