// Token buckets per client key (a device's public id, or an address), so one client cannot
// take the server's time from everyone else.
#pragma once

#include <array>
#include <chrono>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tessera::leaderboard {

class RateLimiter {
public:
  using TimePoint = std::chrono::steady_clock::time_point;

  /// perMinute: sustained requests per minute per key, 0 for no limit. burst: requests a key
  /// may make at once after being idle; at least 1.
  RateLimiter(double perMinute, double burst);

  /// Takes one request's token from the key's bucket; false when the bucket is empty.
  bool Allow(std::string_view key, TimePoint now = std::chrono::steady_clock::now());

private:
  struct Bucket {
    double tokens;
    TimePoint last;
  };
  struct Shard {
    std::mutex mutex;
    std::unordered_map<std::string, Bucket> buckets;
    unsigned callsSinceSweep = 0;
  };

  double Refilled(const Bucket& bucket, TimePoint now) const;
  void Sweep(Shard& shard, TimePoint now);

  double perSecond_;
  double burst_;
  std::array<Shard, 16> shards_;
};

}  // namespace tessera::leaderboard
