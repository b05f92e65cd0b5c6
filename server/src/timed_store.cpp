/*
 * Forwards each store call to the wrapped store through Timed, which reports the call's kind, its
 * duration in microseconds and whether it failed to the metrics, then hands the result or the
 * exception on to the caller.
 */
#include "timed_store.hpp"

#include <chrono>

namespace tessera::leaderboard {

// Owns the wrapped store but only refers to the metrics, which must outlive this object.
TimedStore::TimedStore(std::unique_ptr<Store> inner, Metrics& metrics)
    : inner_(std::move(inner)), metrics_(metrics) {}

template <typename Call>
auto TimedStore::Timed(StoreCall call, Call&& run) {
  const auto started = std::chrono::steady_clock::now();
  const auto micros = [&] {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 started)
        .count();
  };
  try {
    auto result = run();
    metrics_.StoreCalled(call, micros(), false);
    return result;
  } catch (const StoreError&) {
    // Only a StoreError is counted as a failure; any other exception passes through without a
    // metrics call.
    metrics_.StoreCalled(call, micros(), true);
    throw;
  }
}

ReportResult TimedStore::Record(const Report& report) {
  return Timed(StoreCall::Record, [&] { return inner_->Record(report); });
}

std::vector<StoredEntry> TimedStore::Top(const Period& period, int count) {
  return Timed(StoreCall::Top, [&] { return inner_->Top(period, count); });
}

bool TimedStore::Rename(const std::string& publicId, const std::string& name) {
  return Timed(StoreCall::Rename, [&] { return inner_->Rename(publicId, name); });
}

std::optional<KeptReplay> TimedStore::Kept(const std::string& publicId) {
  return Timed(StoreCall::Kept, [&] { return inner_->Kept(publicId); });
}

bool TimedStore::Hide(const std::string& publicId, bool hidden) {
  return Timed(StoreCall::Hide, [&] { return inner_->Hide(publicId, hidden); });
}

bool TimedStore::Healthy() {
  // An answer of false is still a completed call and is not counted as a failure.
  return Timed(StoreCall::Healthy, [&] { return inner_->Healthy(); });
}

bool TimedStore::HoldsPlayers() {
  return Timed(StoreCall::HoldsPlayers, [&] { return inner_->HoldsPlayers(); });
}

}  // namespace tessera::leaderboard
