// Rankings over real HTTPS, on both back ends: windows across day and week boundaries, ties,
// the top-50 cut, the own entry, public ids and renames.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "test_server.hpp"

namespace tessera::leaderboard::testing {
namespace {

using nlohmann::json;

// Drives a test server through its HTTPS client and checks the JSON it answers with. Report does
// two jobs at once: it submits a score and returns the lists and positions as that device sees
// them, so a report of 0 serves to read the board without lowering a known player's best. A device
// has to report before Name can rename it. Cases that depend on time move the server's clock
// themselves, and expected update times are computed from the same constants. Each test gets a
// fixture, and so a server, of its own.
constexpr int64_t kHour = 3'600'000;
constexpr int64_t kDay = 24 * kHour;
// Saturday 2024-01-06 10:00 UTC; the week began on Monday 2024-01-01.
constexpr int64_t kSaturday = kWednesdayNoon + 3 * kDay - 2 * kHour;

// Each case runs with the top lists fetched on every request and with them kept for a minute,
// so the kept lists must give the same answers as the store.
class Rankings : public ::testing::TestWithParam<std::tuple<Backend, int>> {
protected:
  Rankings()
      : server_(std::get<0>(GetParam()),
                [](Config& config) {
                  // The second test parameter is in milliseconds: 0 fetches the lists on every
                  // request, 60'000 keeps them for a minute.
                  config.rankings.topCacheTtl = std::chrono::milliseconds(std::get<1>(GetParam()));
                }),
        client_(server_.Client()) {}

  json Report(const std::string& device, long long score) {
    const HttpResult result = client_->GetTop(device, score);
    // EXPECT records the failure and lets the test go on, so a refused request yields an empty
    // object instead of an error body read as a ranking.
    EXPECT_EQ(result.status, 200) << result.error << result.body;
    return result.status == 200 ? result.Json() : json::object();
  }

  static std::vector<std::pair<std::string, int>> Scores(const json& list) {
    std::vector<std::pair<std::string, int>> out;
    for (const json& entry : list) out.emplace_back(entry["name"], entry["score"]);
    return out;
  }

  void Name(const std::string& device, const std::string& name) {
    const HttpResult result = client_->UpdateName(device, name);
    // ASSERT needs a function returning void, and it leaves only this helper: the calling test
    // runs on after a failed rename.
    ASSERT_EQ(result.status, 200) << result.body;
  }

  // Declared before client_ because the constructor builds the client from it; members are also
  // destroyed in reverse, so the client goes first.
  TestServer server_;
  std::unique_ptr<HttpsClient> client_;
};

using Named = std::vector<std::pair<std::string, int>>;

TEST_P(Rankings, ReplyHasExactlyTheRecordKeysInOrder) {
  const json reply = Report("device-a", 10);
  // Only the number of keys is used from here: myScore plus the six named in the order list below.
  std::vector<std::string> keys;
  for (const auto& [key, value] : reply.items()) keys.push_back(key);
  // nlohmann::json sorts keys; the server's order is checked on the raw text.
  const std::string raw = client_->GetTop("device-a", 10).body;
  EXPECT_EQ(raw.find("{\"myScore\":{\"id\":\"device-a\",\"score\":10,\"name\":"), 0u) << raw;
  const std::vector<std::string> order = {"\"posToday\"",  "\"posThisWeek\"", "\"posAllTime\"",
                                          "\"topTopday\"", "\"topThisWeek\"", "\"topAllTime\""};
  std::size_t at = 0;
  for (const std::string& key : order) {
    // Each search starts where the previous key was found, so a key that comes too early in the
    // text is missed and the assertion fails.
    const std::size_t found = raw.find(key, at);
    ASSERT_NE(found, std::string::npos) << key;
    at = found;
  }
  EXPECT_EQ(keys.size(), 7u);
  // The four fields of an entry are id, score, name and updateTime.
  EXPECT_EQ(reply["topTopday"][0].size(), 4u);
}

TEST_P(Rankings, NewDeviceGetsPlayerAndFourDigits) {
  const json reply = Report("fresh-device", 0);
  EXPECT_THAT(reply["myScore"]["name"].get<std::string>(),
              ::testing::MatchesRegex("Player[0-9]{4}"));
  // A score of 0 still counts as an entry: the only player is first, not unranked.
  EXPECT_EQ(reply["posAllTime"], 1);
}

TEST_P(Rankings, WindowsFollowUtcDaysAndMondayWeeks) {
  server_.Clock().Set(kSaturday);
  Report("a", 100);
  Name("a", "A");
  Report("b", 1);
  Name("b", "B");

  server_.Clock().Set(kSaturday + kDay);  // Sunday: same week, new day
  Report("b", 50);
  // 80 is below Saturday's 100, so it leads only the new day's list; the week and all-time lists
  // keep 100.
  json reply = Report("a", 80);
  EXPECT_EQ(Scores(reply["topTopday"]), (Named{{"A", 80}, {"B", 50}}));
  EXPECT_EQ(Scores(reply["topThisWeek"]), (Named{{"A", 100}, {"B", 50}}));
  EXPECT_EQ(Scores(reply["topAllTime"]), (Named{{"A", 100}, {"B", 50}}));
  EXPECT_EQ(reply["myScore"]["score"], 100);

  server_.Clock().Set(kSaturday + 2 * kDay - 10 * kHour);  // Monday 00:00: a new week
  reply = Report("c", 10);
  EXPECT_EQ(reply["topTopday"].size(), 1u);
  EXPECT_EQ(reply["topThisWeek"].size(), 1u);
  EXPECT_EQ(reply["posToday"], 1);
  EXPECT_EQ(reply["posThisWeek"], 1);
  // The new day and week hold only c, while all-time still has 100 and 50 above its 10.
  EXPECT_EQ(reply["posAllTime"], 3);

  // 90 beats c's 10 in the new week but not a's own 100, so the all-time score keeps both its
  // value and its Saturday time.
  reply = Report("a", 90);
  EXPECT_EQ(Scores(reply["topThisWeek"])[0], (std::pair<std::string, int>{"A", 90}));
  EXPECT_EQ(reply["posThisWeek"], 1);
  EXPECT_EQ(reply["myScore"]["score"], 100);
  EXPECT_EQ(reply["myScore"]["updateTime"], kSaturday);
}

TEST_P(Rankings, TiesSharePositionAndEarlierUpdateListsFirst) {
  Report("late", 0);
  server_.Clock().Advance(1000);
  Report("first", 500);
  server_.Clock().Advance(1000);
  Report("second", 500);
  server_.Clock().Advance(1000);
  json reply = Report("third", 400);
  // Position is one more than the number of players with a higher score: two at 500 put 400 third.
  EXPECT_EQ(reply["posAllTime"], 3);
  server_.Clock().Advance(1000);
  reply = Report("second", 500);  // the same score again keeps its first time
  EXPECT_EQ(reply["posAllTime"], 1);
  server_.Clock().Advance(1000);
  // late joined first but reached 500 last, so it shares position 1 and is listed third: the time
  // of the best score decides, not that of the first report.
  reply = Report("late", 500);
  EXPECT_EQ(reply["posToday"], 1);
  const json& list = reply["topAllTime"];
  ASSERT_EQ(list.size(), 4u);
  // The requester is late, so the other entries carry opaque ids; their update times tell first
  // from second.
  EXPECT_EQ(list[0]["updateTime"], kWednesdayNoon + 1000);
  EXPECT_EQ(list[1]["updateTime"], kWednesdayNoon + 2000);
  EXPECT_EQ(list[2]["id"], "late");
  EXPECT_EQ(list[3]["score"], 400);
}

TEST_P(Rankings, TopListStopsAtFiftyAndBreaksTheTieAtTheCut) {
  // 48 distinct scores, then four players tied at the cut: the first two to reach it make the
  // list, whatever their ids sort like.
  for (int i = 0; i < 48; ++i) Report(std::string("p").append(std::to_string(i)), 1000 - i);
  const std::vector<std::string> tied = {"zz-first", "aa-second", "mm-third", "bb-fourth"};
  for (const std::string& device : tied) {
    server_.Clock().Advance(1000);
    Report(device, 100);
  }
  server_.Clock().Advance(1000);
  const json reply = Report("last", 5);
  for (const char* list : {"topTopday", "topThisWeek", "topAllTime"}) {
    ASSERT_EQ(reply[list].size(), 50u) << list;
    EXPECT_EQ(reply[list][0]["score"], 1000);
    // Indexes 48 and 49 go to zz-first and aa-second, the earliest of the four; sorting by id
    // would have picked others.
    EXPECT_EQ(reply[list][48]["updateTime"], kWednesdayNoon + 1000);
    EXPECT_EQ(reply[list][49]["updateTime"], kWednesdayNoon + 2000);
  }
  // A player outside the list still gets a true position: 48 + 4 players are above the score of 5.
  EXPECT_EQ(reply["posAllTime"], 53);
  EXPECT_EQ(reply["myScore"]["score"], 5);
  // The report of 0 leaves bb-fourth at 100. With 48 players above, it shares position 49 although
  // the cut dropped it from the list.
  const json tie = Report("bb-fourth", 0);
  EXPECT_EQ(tie["posAllTime"], 49);
}

TEST_P(Rankings, OtherPlayersShowOpaqueIdsAndTheRequesterItsOwn) {
  Report("alice-device", 300);
  const json bob = Report("bob-device", 200);
  const json alice = Report("alice-device", 0);
  const auto opaque = ::testing::MatchesRegex("[0-9a-f]{32}");
  ASSERT_EQ(alice["topAllTime"].size(), 2u);
  EXPECT_EQ(alice["topAllTime"][0]["id"], "alice-device");
  EXPECT_EQ(alice["myScore"]["id"], "alice-device");
  const std::string bobPublic = alice["topAllTime"][1]["id"];
  EXPECT_THAT(bobPublic, opaque);
  // The same player has the same opaque id in each list, so entries can be matched across them.
  EXPECT_EQ(alice["topTopday"][1]["id"], bobPublic);
  EXPECT_EQ(bob["topAllTime"][1]["id"], "bob-device");
  const std::string alicePublic = bob["topAllTime"][0]["id"];
  EXPECT_THAT(alicePublic, opaque);
  EXPECT_NE(alicePublic, bobPublic);
}

TEST_P(Rankings, RenameShowsInTheNextGetTop) {
  Report("renamer", 70);
  Report("watcher", 60);
  Name("renamer", "  Zoë the Great  ");
  // A different device asks, so the new name has to reach the shared list too, even when lists are
  // kept for a minute. The surrounding spaces are trimmed.
  const json watcher = Report("watcher", 60);
  EXPECT_EQ(watcher["topAllTime"][0]["name"], "Zoë the Great");
  const json own = Report("renamer", 0);
  EXPECT_EQ(own["myScore"]["name"], "Zoë the Great");
  EXPECT_EQ(own["topTopday"][0]["name"], "Zoë the Great");
}

TEST_P(Rankings, RenameOfAnUnknownDeviceIsRefused) {
  const HttpResult result = client_->UpdateName("never-seen", "Ghost");
  EXPECT_EQ(result.status, 404);
  EXPECT_NE(result.Json()["code"], 0);
}

// A hidden player leaves every list and no longer counts above anyone; their scores stay and
// come back when they are shown again.
TEST_P(Rankings, AHiddenPlayerIsOffEveryBoardUntilShownAgain) {
  Report("cheat", 300);
  Report("second", 200);
  Report("third", 100);
  Store& store = server_.GetStore();
  // Hiding goes straight to the store and takes the public id, not the device id; the result tells
  // whether such a player exists.
  ASSERT_TRUE(store.Hide(server_.PublicId("cheat"), true));
  EXPECT_FALSE(store.Hide(server_.PublicId("nobody"), true));
  const json hidden = Report("third", 0);
  // Only second's 200 still counts above third's 100, so third moves up from 3 to 2.
  EXPECT_EQ(hidden["posAllTime"], 2);
  EXPECT_EQ(hidden["posToday"], 2);
  for (const Period& period : PeriodsAt(kWednesdayNoon)) {
    const auto top = store.Top(period, 50);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].publicId, server_.PublicId("second"));
  }
  ASSERT_TRUE(store.Hide(server_.PublicId("cheat"), false));
  EXPECT_EQ(Report("third", 0)["posAllTime"], 3);
  EXPECT_EQ(store.Top(PeriodAt(Window::AllTime, kWednesdayNoon), 50).size(), 3u);
}

TEST_P(Rankings, SurvivesARestart) {
  Report("keeper", 4242);
  Name("keeper", "Keeper");
  server_.Stop();
  server_.Start();
  // The client is taken anew after the restart, so the next report does not go through the one
  // made for the stopped server.
  client_ = server_.Client();
  const json reply = Report("other", 1);
  // The name given to a new device has random-looking digits, so the expected value is read from
  // the reply itself.
  EXPECT_EQ(Scores(reply["topAllTime"]), (Named{{"Keeper", 4242}, {reply["myScore"]["name"], 1}}));
  EXPECT_EQ(reply["posAllTime"], 2);
}

INSTANTIATE_TEST_SUITE_P(Backends, Rankings,
                         ::testing::Combine(::testing::Values(Backend::Sqlite, Backend::Redis),
                                            ::testing::Values(0, 60'000)),
                         [](const auto& info) {
                           // The suffix keeps the names of the four combinations distinct, as
                           // GoogleTest requires: a time of 0 gives FreshLists, 60'000 gives
                           // KeptLists.
                           return BackendName(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) ? "KeptLists" : "FreshLists");
                         });

}  // namespace
}  // namespace tessera::leaderboard::testing
