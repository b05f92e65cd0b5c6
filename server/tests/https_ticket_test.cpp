// Seeds the server hands out, over real HTTPS on both back ends under the default policy: a game
// on a ticket ranks once, a game without one is its player's only, and a game quicker than a
// person, or older than its ticket, ranks nothing.
#include <gtest/gtest.h>

#include <charconv>

#include "self_play.hpp"
#include "test_server.hpp"

namespace tessera::leaderboard::testing {
namespace {

using nlohmann::json;

const rules::Rules& GameRules() {
  static const rules::Rules rules(ShippedBoardRules());
  return rules;
}

struct Handed {
  uint64_t seed = 0;
  std::string ticket;
};

class Tickets : public ::testing::TestWithParam<Backend> {
protected:
  Tickets()
      : server_(GetParam(),
                [](Config& config) {
                  config.scores = ScorePolicy::Verified;
                  config.limits.ticketsPerMinute = 0;
                }),
        client_(server_.Client()) {}

  Handed NewGame(const std::string& device) {
    const HttpResult result = client_->NewGame(device);
    EXPECT_EQ(result.status, 200) << result.body;
    if (result.status != 200) return {};
    const json reply = result.Json();
    Handed handed;
    const std::string seed = reply["seed"];
    std::from_chars(seed.data(), seed.data() + seed.size(), handed.seed, 16);
    handed.ticket = reply["ticket"];
    return handed;
  }

  // A whole game on a fresh ticket, reported once its moves' time has passed.
  PlayedGame Played(const std::string& device, int maxMoves = 1 << 30) {
    const Handed handed = NewGame(device);
    PlayedGame played = TicketedSelfPlay(GameRules(), handed.seed, handed.ticket, maxMoves);
    server_.Clock().Advance(played.game.record().TotalTenths() * 100);
    return played;
  }

  HttpResult Report(const std::string& device, const PlayedGame& played) {
    return client_->GetTop(device, played.game.score, played.replay);
  }

  TestServer server_;
  std::unique_ptr<HttpsClient> client_;
};

// The game sends its best game with every visit, long after the ticket's week.
TEST_P(Tickets, AGameOnATicketRanksAndIsSentAgainWithEveryVisit) {
  const PlayedGame played = Played("player");
  ASSERT_GT(played.game.score, 0);
  for (int visit = 0; visit < 3; ++visit) {
    if (visit == 2) server_.Clock().Advance(30 * 24 * 3'600'000LL);
    const HttpResult result = Report("player", played);
    ASSERT_EQ(result.status, 200) << result.body;
    EXPECT_EQ(result.Json()["topAllTime"][0]["score"], played.game.score);
    EXPECT_EQ(result.Json()["posAllTime"], 1);
  }
}

TEST_P(Tickets, ATicketRanksOneGame) {
  const Handed handed = NewGame("player");
  // The server draws the seed, so its game may end early: the two games are the whole game and
  // the same one a move short of its end, two games whatever the seed.
  const PlayedGame second = TicketedSelfPlay(GameRules(), handed.seed, handed.ticket, 1'000'000);
  const int moves = second.game.record().MoveCount();
  const PlayedGame first = TicketedSelfPlay(GameRules(), handed.seed, handed.ticket, moves - 1);
  ASSERT_NE(first.replay, second.replay);
  server_.Clock().Advance(second.game.record().TotalTenths() * 100);
  ASSERT_EQ(Report("player", first).status, 200);
  const HttpResult again = Report("player", second);
  EXPECT_EQ(again.status, 422);
  EXPECT_EQ(again.Json()["reason"], "ticket-used");
}

// A ticket names its device and seed: it is worth nothing to another device, and a seed of the
// client's own choosing does not go with it.
TEST_P(Tickets, AnotherDevicesOrAForgedTicketIsRefused) {
  const Handed handed = NewGame("owner");
  std::string forged = handed.ticket;
  forged.back() = forged.back() == '0' ? '1' : '0';
  struct Case {
    const char* what;
    std::string device;
    uint64_t seed;
    std::string ticket;
  };
  const std::vector<Case> cases = {
      {"another device", "thief", handed.seed, handed.ticket},
      {"a forged ticket", "owner", handed.seed, forged},
      {"a seed of its own", "owner", handed.seed + 1, handed.ticket},
  };
  for (const Case& bad : cases) {
    const PlayedGame played = TicketedSelfPlay(GameRules(), bad.seed, bad.ticket);
    server_.Clock().Advance(played.game.record().TotalTenths() * 100);
    const HttpResult result = Report(bad.device, played);
    EXPECT_EQ(result.status, 422) << bad.what;
    EXPECT_EQ(result.Json()["reason"], "bad-ticket") << bad.what;
  }
}

// The game as it was before tickets, and a game played offline: answered as always, kept for
// its player and shown in their own entry, ranked nowhere.
TEST_P(Tickets, AGameWithoutATicketIsItsPlayersOnly) {
  const PlayedGame ownSeed = SelfPlay(GameRules(), 17);
  rules::Game old(GameRules(), 18);
  old.SetRecordVersion(1);
  old.DealSet();
  while (!old.over) rules::PlayFirstFit(old);
  const std::string oldReplay = rules::EncodeReplay(old.record());
  ASSERT_EQ(oldReplay.rfind("1.", 0), 0u);
  for (const auto& [device, score, replay] :
       {std::tuple{"offline", ownSeed.game.score, ownSeed.replay},
        std::tuple{"old-client", old.score, oldReplay}}) {
    const HttpResult result = client_->GetTop(device, score, replay);
    ASSERT_EQ(result.status, 200) << device << ": " << result.body;
    const json reply = result.Json();
    EXPECT_EQ(reply["myScore"]["score"], score) << device;
    for (const json& entry : reply["topAllTime"]) EXPECT_EQ(entry["score"], 0) << device;
    EXPECT_TRUE(server_.GetStore().Kept(server_.PublicId(device))) << device;
  }
}

TEST_P(Tickets, AGameQuickerThanAPersonOrOlderThanItsTicketRanksNothing) {
  struct Case {
    const char* what;
    int moveTenths;
    int64_t waitMillis;  ///< from the ticket to the report
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"a move under the floor", 1, 60'000, "too-fast"},
      {"every move at the floor, the game under its mean", 2, 60'000, "too-fast"},
      // A minute a move: whatever the drawn seed deals, the game outlasts the ticket's slack.
      {"a game longer than its ticket is old", 600, 0, "stale-ticket"},
      {"a ticket past its week", 600, 8 * 24 * 3'600'000LL, "stale-ticket"},
  };
  for (const Case& bad : cases) {
    const std::string device = std::string("bot-") + bad.what;
    const Handed handed = NewGame(device);
    const PlayedGame played =
        TicketedSelfPlay(GameRules(), handed.seed, handed.ticket, 1 << 30, bad.moveTenths);
    ASSERT_GE(played.game.record().MoveCount(), 2) << bad.what;
    server_.Clock().Advance(bad.waitMillis);
    const HttpResult result = Report(device, played);
    EXPECT_EQ(result.status, 422) << bad.what;
    EXPECT_EQ(result.Json()["reason"], bad.reason) << bad.what << ": " << result.body;
  }
}

TEST_P(Tickets, EachTicketHasItsOwnSeed) {
  const Handed a = NewGame("player");
  const Handed b = NewGame("player");
  EXPECT_NE(a.seed, b.seed);
  EXPECT_NE(a.ticket, b.ticket);
}

INSTANTIATE_TEST_SUITE_P(Backends, Tickets, ::testing::Values(Backend::Sqlite, Backend::Redis),
                         [](const auto& info) { return BackendName(info.param); });

TEST(TicketLimits, NewGamesPerDeviceAreLimited) {
  TestServer server(Backend::Sqlite, [](Config& config) {
    config.limits.ticketsPerMinute = 1;
    config.limits.ticketBurst = 3;
  });
  const auto client = server.Client();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(client->NewGame("eager").status, 200) << i;
  EXPECT_EQ(client->NewGame("eager").status, 429);
  EXPECT_EQ(client->NewGame("another").status, 200);
}

}  // namespace
}  // namespace tessera::leaderboard::testing
