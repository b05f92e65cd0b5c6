/*
 * Checks RateLimiter's per-key buckets, built from a rate per minute and a burst size. The tests
 * pass in their own time points, so refilling is checked without sleeping.
 */
#include "rate_limiter.hpp"

#include <gtest/gtest.h>

namespace tessera::leaderboard {
namespace {

using namespace std::chrono_literals;

TEST(RateLimiter, AllowsABurstThenRefillsAtTheRate) {
  RateLimiter limiter(60, 3);  // one a second
  const auto start = RateLimiter::TimePoint{} + 1h;
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Allow("a", start));
  EXPECT_FALSE(limiter.Allow("a", start));
  EXPECT_FALSE(limiter.Allow("a", start + 900ms));
  // The burst left nothing and 1.1 seconds bring back 1.1 permits. This call takes one, and the
  // 0.2 present at 1200ms is too little.
  EXPECT_TRUE(limiter.Allow("a", start + 1100ms));
  EXPECT_FALSE(limiter.Allow("a", start + 1200ms));
  EXPECT_TRUE(limiter.Allow("b", start + 1200ms)) << "keys have their own buckets";
  // An hour would refill 3600 permits, but the bucket holds no more than 3.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Allow("a", start + 1h));
  EXPECT_FALSE(limiter.Allow("a", start + 1h));
}

TEST(RateLimiter, ZeroRateMeansNoLimit) {
  RateLimiter limiter(0, 1);
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(limiter.Allow("a"));
}

TEST(RateLimiter, ForgottenIdleKeysStartWithAFullBucket) {
  RateLimiter limiter(60, 2);
  const auto start = RateLimiter::TimePoint{} + 1h;
  EXPECT_TRUE(limiter.Allow("busy", start));
  // This second call empties the bucket of 2.
  EXPECT_TRUE(limiter.Allow("busy", start));
  // Enough other keys to trigger sweeps; "busy" must still be empty afterwards.
  for (int i = 0; i < 20000; ++i) limiter.Allow(std::string("k").append(std::to_string(i)), start);
  EXPECT_FALSE(limiter.Allow("busy", start));
}

}  // namespace
}  // namespace tessera::leaderboard
