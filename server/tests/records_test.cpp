/*
 * Checks the JSON text that ToJson writes for the two replies. One test parses the text back to
 * compare values and key order, the other compares the exact text.
 */
#include "records.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace tessera::leaderboard {
namespace {

TEST(Records, GetTopTextParsesBackWithKeysInFieldOrder) {
  ResponseGetTop reply;
  // A quote, a backslash, a control character and a non-ASCII letter: the first three need
  // escaping in JSON, and all must survive the round trip.
  reply.myScore = {"dev\"ice\\1", 42, "Zoë \x01", 1'700'000'000'123};
  reply.posToday = 1;
  reply.posThisWeek = 2;
  reply.posAllTime = 2147483647;
  reply.topAllTime = {reply.myScore, {"abc", 7, "Bo", 5}};
  const std::string text = ToJson(reply);
  // ordered_json keeps the keys in the order of the text; plain json would sort them and hide a
  // wrong order.
  const auto parsed = nlohmann::ordered_json::parse(text);
  std::vector<std::string> keys;
  for (const auto& item : parsed.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"myScore", "posToday", "posThisWeek", "posAllTime",
                                            "topTopday", "topThisWeek", "topAllTime"}));
  EXPECT_EQ(parsed["myScore"]["id"], "dev\"ice\\1");
  EXPECT_EQ(parsed["myScore"]["name"], "Zoë \x01");
  EXPECT_EQ(parsed["myScore"]["updateTime"], 1'700'000'000'123);
  EXPECT_EQ(parsed["posAllTime"], 2147483647);
  // A list that was never filled is still written, as [] and not as null or a missing key.
  EXPECT_TRUE(parsed["topTopday"].is_array() && parsed["topTopday"].empty());
  EXPECT_EQ(parsed["topAllTime"][1].dump(), R"({"id":"abc","score":7,"name":"Bo","updateTime":5})");
}

TEST(Records, UpdateNameReplyIsCodeThenMessage) {
  EXPECT_EQ(ToJson(ResponseUpdateName{0, "ok \"done\""}), R"({"code":0,"message":"ok \"done\""})");
}

}  // namespace
}  // namespace tessera::leaderboard
