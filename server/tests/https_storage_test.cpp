// What each back end keeps: public ids only, never a device id, and day and week sets in Redis
// that expire after their window.
#include <gtest/gtest.h>

#include <hiredis/hiredis.h>

#include <fstream>
#include <sstream>

#include "test_server.hpp"

namespace tessera::leaderboard::testing {
namespace {

// Sent as the device id by both back ends' tests, then searched for as plain bytes in whatever was
// kept. It is distinctive, so a hit means the id itself was written.
constexpr const char* kSecretDevice = "secret-device-7f3a";

std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

using Reply = std::unique_ptr<redisReply, void (*)(void*)>;

// Each argument goes with its own length, so a key or value may hold any bytes. argv only points
// into args, which must stay alive until the call returns; the reply is freed with its Reply.
Reply Command(redisContext* redis, const std::vector<std::string>& args) {
  std::vector<const char*> argv;
  std::vector<size_t> lengths;
  for (const std::string& arg : args) {
    argv.push_back(arg.data());
    lengths.push_back(arg.size());
  }
  auto* raw = redisCommandArgv(redis, static_cast<int>(args.size()), argv.data(), lengths.data());
  return Reply(static_cast<redisReply*>(raw), freeReplyObject);
}

// Every key, member, field and value in the Redis database, as one text.
std::string RedisContents(redisContext* redis) {
  std::string all;
  const Reply keys = Command(redis, {"KEYS", "*"});
  for (std::size_t i = 0; i < keys->elements; ++i) {
    const std::string key(keys->element[i]->str, keys->element[i]->len);
    all += key + "\n";
    const Reply type = Command(redis, {"TYPE", key});
    const std::string kind(type->str, type->len);
    // ZRANGE WITHSCORES answers member, score and HGETALL answers field, value, both as one flat
    // list, so the loop below reads either kind. Every key that is not a sorted set is read as a
    // hash.
    const Reply items = kind == "zset" ? Command(redis, {"ZRANGE", key, "0", "-1", "WITHSCORES"})
                                       : Command(redis, {"HGETALL", key});
    for (std::size_t j = 0; j < items->elements; ++j) {
      all.append(items->element[j]->str, items->element[j]->len).append("\n");
    }
  }
  return all;
}

TEST(Storage, SqliteFilesHoldNoDeviceId) {
  TestServer server(Backend::Sqlite);
  const auto client = server.Client();
  ASSERT_EQ(client->GetTop(kSecretDevice, 12).status, 200);
  ASSERT_EQ(client->UpdateName(kSecretDevice, "Named").status, 200);
  // Another device asks with a score of 1, below the 12, so the first row is the secret device's
  // and its id is the public one.
  const std::string publicId =
      server.Client()->GetTop("someone-else", 1).Json()["topAllTime"][0]["id"];
  server.Stop();
  std::string bytes;
  // The iterator does not descend, so only files directly in the server's directory are searched,
  // not those in a subdirectory such as tls.
  for (const auto& file : std::filesystem::directory_iterator(server.Dir())) {
    if (file.is_regular_file()) bytes += FileBytes(file.path());
  }
  EXPECT_EQ(bytes.find(kSecretDevice), std::string::npos);
  // Also shows that the search reads the player's data; without it, the missing device id would
  // prove little.
  EXPECT_NE(bytes.find(publicId), std::string::npos) << "the store keys players by public id";
}

TEST(Storage, RedisHoldsNoDeviceIdAndExpiresDaysAndWeeks) {
  TestServer server(Backend::Redis);
  const auto client = server.Client();
  ASSERT_EQ(client->GetTop(kSecretDevice, 12).status, 200);
  ASSERT_EQ(client->UpdateName(kSecretDevice, "Named").status, 200);
  redisContext* redis = redisConnect("127.0.0.1", server.Redis()->Port());
  ASSERT_TRUE(redis && !redis->err);
  const std::string contents = RedisContents(redis);
  EXPECT_EQ(contents.find(kSecretDevice), std::string::npos) << contents;
  EXPECT_NE(contents.find("Named"), std::string::npos) << contents;

  // Wednesday noon: today ends in 12 hours, the week on Monday in 4.5 days; an hour of grace.
  const auto ttl = [&](const std::string& key) { return Command(redis, {"TTL", key})->integer; };
  const int64_t day = DayNumber(kWednesdayNoon);
  const int64_t monday = WeekStartDay(day);
  // Twelve hours to midnight and one of grace are 13 hours, 46,800 seconds.
  EXPECT_EQ(ttl("tessera:{lb}:day:" + std::to_string(day)), 13 * 3600);
  EXPECT_EQ(ttl("tessera:{lb}:day:" + std::to_string(day) + ":time"), 13 * 3600);
  // The week's key carries its Monday's day number. From Wednesday noon to the next Monday are 108
  // hours, 109 with the grace: 392,400 seconds.
  EXPECT_EQ(ttl("tessera:{lb}:week:" + std::to_string(monday)), (4 * 24 + 12 + 1) * 3600);
  // TTL answers -1 for a key without an expiry but -2 for a missing one, so this also proves that
  // the key exists.
  EXPECT_EQ(ttl("tessera:{lb}:all:0"), -1) << "all time never expires";
  EXPECT_EQ(ttl("tessera:{lb}:names"), -1);
  redisFree(redis);
}

// What a start asks before it may make a new id key.
TEST(Storage, EachStoreKnowsWhetherItHoldsPlayers) {
  for (const Backend backend : {Backend::Sqlite, Backend::Redis}) {
    TestServer server(backend);
    EXPECT_FALSE(server.GetStore().HoldsPlayers()) << BackendName(backend);
    // One request with a score is enough to make a player.
    ASSERT_EQ(server.Client()->GetTop("first", 1).status, 200);
    EXPECT_TRUE(server.GetStore().HoldsPlayers()) << BackendName(backend);
  }
}

}  // namespace
}  // namespace tessera::leaderboard::testing
