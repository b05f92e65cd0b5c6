// What the server counts for its operator, read at /metrics in Prometheus' text format:
// requests by route and status with their latency, replay checks by verdict with their time,
// store calls with their latency, rate-limit refusals and open connections. Every count is an
// atomic, so recording costs a few uncontended increments and never a lock.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "replay_check.hpp"

namespace tessera::leaderboard {

/// A latency histogram with fixed bucket bounds, in seconds.
class Histogram {
public:
  explicit Histogram(std::vector<double> bounds);
  void Observe(int64_t micros);
  /// The _bucket, _sum and _count lines of one series; labels: `a="b",` or empty.
  void Render(std::string& out, std::string_view name, std::string_view labels) const;

private:
  std::vector<double> bounds_;
  std::unique_ptr<std::atomic<uint64_t>[]> counts_;  ///< one per bound, then +Inf
  std::atomic<uint64_t> count_{0};
  std::atomic<uint64_t> sumMicros_{0};
};

/// The store's calls, as the store latency is labelled.
enum class StoreCall { Record, Top, Rename, Kept, Hide, Healthy, HoldsPlayers };
inline constexpr int kStoreCalls = 7;

class Metrics {
public:
  Metrics();
  ~Metrics();

  /// Names the routes requests are counted by: the router's paths; any other path is counted as
  /// route "other". Called once, before the server serves.
  void LabelRoutes(const std::vector<std::string>& paths);

  /// A reply written: its path, status and the time from its complete header to the reply.
  void Request(std::string_view path, unsigned status, int64_t micros);
  /// A getTop replay checked: its verdict, whether it was played or known by its hash, and time.
  void ReplayChecked(ReplayVerdict verdict, bool played, int64_t micros);
  void StoreCalled(StoreCall call, int64_t micros, bool failed);
  /// A request refused for its client's rate.
  void RateLimited(std::string_view path);

  /// Where the open connections are read from when the metrics are rendered.
  void CountConnectionsWith(std::function<std::size_t()> open) {
    openConnections_ = std::move(open);
  }

  /// Every metric in Prometheus' text exposition format (version 0.0.4).
  std::string Render() const;

private:
  struct Route;
  std::size_t RouteIndex(std::string_view path) const;

  std::vector<std::unique_ptr<Route>> routes_;  ///< the router's, then "other"
  static constexpr int kVerdicts = 8;
  std::array<std::atomic<uint64_t>, kVerdicts> verdicts_{};
  std::array<std::atomic<uint64_t>, 2> replayPlayed_{};  ///< known by hash, played
  Histogram replayTime_;
  std::vector<std::unique_ptr<Histogram>> storeTime_;
  std::array<std::atomic<uint64_t>, kStoreCalls> storeErrors_{};
  std::function<std::size_t()> openConnections_;
};

}  // namespace tessera::leaderboard
