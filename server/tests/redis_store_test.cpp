/*
 * Checks how ParseRedisUrl splits a URL into its parts and which defaults fill the gaps; no server
 * is contacted. A URL it can't use gives an empty result.
 */
#include "redis_store.hpp"

#include <gtest/gtest.h>

namespace tessera::leaderboard {
namespace {

TEST(RedisUrl, ReadsHostPortPasswordAndDatabase) {
  auto a = ParseRedisUrl("redis://127.0.0.1:6380");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->host, "127.0.0.1");
  EXPECT_EQ(a->port, 6380);
  EXPECT_EQ(a->database, 0);
  a = ParseRedisUrl("redis://:s3cret@cache.internal/2");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->host, "cache.internal");
  EXPECT_EQ(a->port, 6379);
  EXPECT_EQ(a->password, "s3cret");
  EXPECT_EQ(a->database, 2);
  a = ParseRedisUrl("redis://board:pw@[::1]:7000");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->user, "board");
  EXPECT_EQ(a->password, "pw");
  // The brackets only keep the address's colons apart from the port and are not part of the host.
  EXPECT_EQ(a->host, "::1");
  EXPECT_EQ(a->port, 7000);
  // Ports must be numbers from 1 to 65535.
  for (const char* bad : {"http://x", "redis://x:0", "redis://x:99999", "redis://x:ab", "x"}) {
    EXPECT_FALSE(ParseRedisUrl(bad)) << bad;
  }
}

}  // namespace
}  // namespace tessera::leaderboard
