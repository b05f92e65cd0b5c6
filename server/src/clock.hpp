// The wall clock the rankings read, behind an interface so tests can step across day and week
// boundaries without waiting.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace tessera::leaderboard {

/// Source of the current UTC time.
class Clock {
public:
  virtual ~Clock() = default;
  /// Milliseconds since 1970-01-01 00:00:00 UTC.
  virtual int64_t NowMillis() const = 0;
};

/// The system's real-time clock.
class SystemClock final : public Clock {
public:
  int64_t NowMillis() const override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  }
};

/// A clock that shows whatever time it was last given; safe to set from another thread.
class ManualClock final : public Clock {
public:
  /// millis: milliseconds since the Unix epoch.
  explicit ManualClock(int64_t millis) : now_(millis) {}
  int64_t NowMillis() const override { return now_.load(); }
  void Set(int64_t millis) { now_.store(millis); }
  void Advance(int64_t millis) { now_.fetch_add(millis); }

private:
  std::atomic<int64_t> now_;
};

}  // namespace tessera::leaderboard
