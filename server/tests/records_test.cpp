/*
 * Checks the JSON text that ToJson makes of the leaderboard replies: key order, escaping, large
 * numbers and the difference between an empty and an absent list. The text is parsed back, once as
 * plain JSON and once into the record type, and compared with the values that went in.
 */
#include "base/leaderboard_records.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace tessera::leaderboard {
namespace {

TEST(Records, GetTopTextParsesBackWithKeysInFieldOrder) {
  ResponseGetTop reply;
  // The quote, the backslash and the control character must be escaped in JSON, and the time does
  // not fit in 32 bits.
  reply.myScore = PlayerScore{"dev\"ice\\1", 42, "Zoë \x01", 1'700'000'000'123};
  reply.posToday = 1;
  reply.posThisWeek = 2;
  reply.posAllTime = 2147483647;
  // Present but empty, so it must be written as []. topThisWeek stays unset, yet its key is still
  // expected below.
  reply.topTopday.emplace();
  reply.topAllTime = std::vector<PlayerScore>{*reply.myScore, {"abc", 7, "Bo", 5}};
  const std::string text = ToJson(reply);
  // ordered_json keeps the keys as they stand in the text; plain nlohmann::json would sort them
  // and hide a wrong order.
  const auto parsed = nlohmann::ordered_json::parse(text);
  std::vector<std::string> keys;
  for (const auto& item : parsed.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"myScore", "posToday", "posThisWeek", "posAllTime",
                                            "topTopday", "topThisWeek", "topAllTime"}));
  EXPECT_EQ(parsed["myScore"]["id"], "dev\"ice\\1");
  EXPECT_EQ(parsed["myScore"]["name"], "Zoë \x01");
  EXPECT_EQ(parsed["myScore"]["updateTime"], 1'700'000'000'123);
  EXPECT_EQ(parsed["posAllTime"], 2147483647);
  EXPECT_TRUE(parsed["topTopday"].is_array() && parsed["topTopday"].empty());
  EXPECT_EQ(parsed["topAllTime"][1].dump(), R"({"id":"abc","score":7,"name":"Bo","updateTime":5})");
}

// The game reads the reply through the same records' JSON: what the server writes comes back field
// for field, an absent list as none.
TEST(Records, GetTopTextReadsBackAsTheRecordItWasWrittenFrom) {
  ResponseGetTop reply;
  reply.myScore = PlayerScore{"me", 9, "Ünï \"q\"", 1'700'000'000'456};
  reply.posToday = 3;
  reply.posAllTime = 1;
  reply.topTopday = std::vector<PlayerScore>{{"a", 9, "A", 1}, {"b", 2, "B\n", 2}};
  reply.topAllTime = std::vector<PlayerScore>{};
  const auto read = RecordJson::parse(ToJson(reply)).get<ResponseGetTop>();
  ASSERT_TRUE(read.myScore);
  EXPECT_EQ(read.myScore->name, reply.myScore->name);
  EXPECT_EQ(read.myScore->updateTime, reply.myScore->updateTime);
  EXPECT_EQ(read.posToday, 3);
  // posThisWeek was not set above, so the record's default of 0 must survive the round trip.
  EXPECT_EQ(read.posThisWeek, 0);
  ASSERT_TRUE(read.topTopday);
  ASSERT_EQ(read.topTopday->size(), 2u);
  EXPECT_EQ((*read.topTopday)[1].name, "B\n");
  EXPECT_FALSE(read.topThisWeek);
  ASSERT_TRUE(read.topAllTime);
  EXPECT_TRUE(read.topAllTime->empty());
  // Writing the read record again also covers the fields that have no check of their own above.
  EXPECT_EQ(RecordJson(read).dump(), RecordJson::parse(ToJson(reply)).dump());
}

TEST(Records, UpdateNameReplyIsCodeThenMessage) {
  EXPECT_EQ(ToJson(ResponseUpdateName{0, "ok \"done\""}), R"({"code":0,"message":"ok \"done\""})");
}

}  // namespace
}  // namespace tessera::leaderboard
