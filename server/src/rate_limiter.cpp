/*
 * Gives each key a bucket of tokens that refills with time, and spreads the buckets over locked
 * shards so that different keys seldom wait for each other.
 */
#include "rate_limiter.hpp"

#include <algorithm>
#include <functional>

namespace tessera::leaderboard {

namespace {

// Full buckets are forgotten now and then, so the table holds only recently active clients.
constexpr unsigned kCallsBetweenSweeps = 4096;

}  // namespace

RateLimiter::RateLimiter(double perMinute, double burst)
    : perSecond_(perMinute / 60.0), burst_(std::max(1.0, burst)) {}

double RateLimiter::Refilled(const Bucket& bucket, TimePoint now) const {
  const double seconds = std::chrono::duration<double>(now - bucket.last).count();
  // At 60 per minute, 2 tokens become 3.5 after 1.5 seconds, capped at the burst. A time earlier
  // than the last one adds nothing.
  return std::min(burst_, bucket.tokens + std::max(0.0, seconds) * perSecond_);
}

void RateLimiter::Sweep(Shard& shard, TimePoint now) {
  // Dropping a full bucket loses nothing, since an unknown key starts full again.
  std::erase_if(shard.buckets,
                [&](const auto& entry) { return Refilled(entry.second, now) >= burst_; });
}

bool RateLimiter::Allow(std::string_view key, TimePoint now) {
  if (perSecond_ <= 0) return true;
  Shard& shard = shards_[std::hash<std::string_view>{}(key) % shards_.size()];
  std::lock_guard lock(shard.mutex);
  if (++shard.callsSinceSweep >= kCallsBetweenSweeps) {
    shard.callsSinceSweep = 0;
    Sweep(shard, now);
  }
  auto [it, added] = shard.buckets.try_emplace(std::string(key), Bucket{burst_, now});
  Bucket& bucket = it->second;
  bucket.tokens = Refilled(bucket, now);
  bucket.last = now;
  // A refused call keeps its fraction of a token, so retrying does not delay the refill.
  if (bucket.tokens < 1.0) return false;
  bucket.tokens -= 1.0;
  return true;
}

}  // namespace tessera::leaderboard
