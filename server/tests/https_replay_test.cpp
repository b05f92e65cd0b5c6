// Reported games checked over real HTTPS, on both back ends and under both score policies: the
// one-line cheat, self-played games with their exact scores, tampered replays, the tutorial's
// start, a replay sent twice and the kept games.
#include <gtest/gtest.h>

#include <random>

#include "compression.hpp"
#include "self_play.hpp"
#include "test_server.hpp"

namespace tessera::leaderboard {

inline void PrintTo(ScorePolicy policy, std::ostream* out) { *out << PolicyName(policy); }

namespace testing {
namespace {

using nlohmann::json;

// Built on the first call and kept until the process ends, so every test and helper plays by the
// same rules object and the returned reference stays valid.
const rules::Rules& GameRules() {
  static const rules::Rules rules(ShippedBoardRules());
  return rules;
}

// A self-played game of a few dozen moves that ended, for the tampering cases.
PlayedGame LongGame() {
  // The loop has no upper bound and ends only through the return. The seeds are fixed, so each run
  // finds the same game. The multiplier is odd, so different counters still give different seeds
  // after the product wraps at 64 bits.
  for (uint64_t seed = 1;; ++seed) {
    PlayedGame played = SelfPlay(GameRules(), seed * 0x9E3779B97F4A7C15ull);
    // Thirty moves put the middle move, which the tampering cases change, at number 15 or later,
    // when blocks are likely to lie on the board.
    if (played.game.record().MoveCount() >= 30) return played;
  }
}

class Replays : public ::testing::TestWithParam<std::tuple<Backend, ScorePolicy>> {
protected:
  // The server has to exist before the client that is made from it. The configuration lambda needs
  // no capture because GetParam is static.
  Replays()
      : server_(std::get<0>(GetParam()),
                [](Config& config) { config.scores = std::get<1>(GetParam()); }),
        client_(server_.Client()) {}

  // The games here are played on seeds of their own, so the policy that ranks them is proven.
  bool Verified() const { return std::get<1>(GetParam()) == ScorePolicy::Proven; }

  // Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failed
  // request the body may not be JSON, so it is not parsed and an empty object comes back.
  json Report(const std::string& device, long long score, const std::string& replay) {
    const HttpResult result = client_->GetTop(device, score, replay);
    EXPECT_EQ(result.status, 200) << result.error << result.body;
    return result.status == 200 ? result.Json() : json::object();
  }

  // The same report with no replay attached: a bare claim, which the two policies treat
  // differently.
  json Report(const std::string& device, long long score) {
    const HttpResult result = client_->GetTop(device, score);
    EXPECT_EQ(result.status, 200) << result.error << result.body;
    return result.status == 200 ? result.Json() : json::object();
  }

  // Asks the store directly, not over HTTP, and must go through the public id because the store
  // does not know device ids. Empty when the device has no kept game.
  std::optional<KeptReplay> Kept(const std::string& device) {
    return server_.GetStore().Kept(server_.PublicId(device));
  }

  // Declared before the client, so it is constructed first and destroyed last; the client never
  // outlives its server.
  TestServer server_;
  std::unique_ptr<HttpsClient> client_;
};

// The claim is 2147483647, the largest signed 32-bit number, sent without a replay.
TEST_P(Replays, TheOneLineCheatRanksOnlyUnderTheOpenPolicy) {
  const PlayedGame honest = SelfPlay(GameRules(), 11);
  Report("honest", honest.game.score, honest.replay);
  const json reply = Report("x", 2147483647);
  // A claim without proof counts as 0 here, yet the device is still entered: it stands second,
  // below the honest game, and the list shows its 0.
  if (Verified()) {
    EXPECT_EQ(reply["myScore"]["score"], 0);
    EXPECT_EQ(reply["posAllTime"], 2);
    EXPECT_EQ(reply["topAllTime"][0]["score"], honest.game.score);
    EXPECT_EQ(reply["topAllTime"][1]["score"], 0);
  } else {
    EXPECT_EQ(reply["myScore"]["score"], 2147483647);
    EXPECT_EQ(reply["posAllTime"], 1);
  }
}

// Runs under both policies, so the open one must also accept and play every replay. ASSERT inside
// the loop stops at the first bad seed and names it, which is enough to reproduce the game.
TEST_P(Replays, AThousandSelfPlayedGamesAreAcceptedWithTheirExactScores) {
  for (uint64_t seed = 1; seed <= 1000; ++seed) {
    const PlayedGame played = SelfPlay(GameRules(), seed * 0x2545F4914F6CDD1Dull);
    const std::string device = "player-" + std::to_string(seed);
    const HttpResult result = client_->GetTop(device, played.game.score, played.replay);
    ASSERT_EQ(result.status, 200) << seed << ": " << result.body;
    ASSERT_EQ(result.Json()["myScore"]["score"], played.game.score) << seed;
  }
  // One play per report: no replay is skipped and none is played twice.
  EXPECT_EQ(server_.Replays().Played(), 1000u);
  // The same seed gives the same game again, so the last one is rebuilt here and not carried out
  // of the loop.
  const PlayedGame last = SelfPlay(GameRules(), 1000 * 0x2545F4914F6CDD1Dull);
  const auto kept = Kept("player-1000");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->score, last.game.score);
  // The store keeps the text compressed. Inflating it must give back the sent replay byte for
  // byte, within the size limit passed as the second argument.
  EXPECT_EQ(Inflate(kept->compressed, kMaxReplayBytes), last.replay);
}

TEST_P(Replays, VerifiedRanksTheProofAndAReportWithoutOneNeverRaisesIt) {
  const PlayedGame played = SelfPlay(GameRules(), 5);
  // Keeps the lower claim below above zero.
  ASSERT_GT(played.game.score, 10);
  // A lower claim than the game reached: the verified policy ranks what the game proves.
  EXPECT_EQ(Report("device", played.game.score - 10, played.replay)["myScore"]["score"],
            Verified() ? played.game.score : played.game.score - 10);
  // Now a higher claim with no replay. For a game that scored 250, the verified policy answers 250
  // both times, while the open one answers 240 and then 1250.
  const json bare = Report("device", played.game.score + 1000);
  EXPECT_EQ(bare["myScore"]["score"], Verified() ? played.game.score : played.game.score + 1000);
  // The player's own score and the top list must agree on which number was ranked.
  EXPECT_EQ(bare["topAllTime"][0]["score"], bare["myScore"]["score"]);
}

TEST_P(Replays, AGameStillGoingOnAndTheTutorialsThirdBoardAreAccepted) {
  // The last argument stops the play after 7 moves, which leaves a game that can still go on.
  const PlayedGame going = SelfPlay(GameRules(), 77, rules::Start::Empty, 7);
  // If the game had ended within those moves, the test would only repeat the finished case.
  ASSERT_FALSE(going.game.over);
  EXPECT_EQ(Report("going", going.game.score, going.replay)["myScore"]["score"], going.game.score);

  const PlayedGame tutorial = SelfPlay(GameRules(), 78, rules::Start::Tutorial);
  // Shows that the text really carries the tutorial's start letter; otherwise this would be one
  // more ordinary game.
  ASSERT_NE(tutorial.replay.find(".T."), std::string::npos);
  EXPECT_EQ(Report("tutorial", tutorial.game.score, tutorial.replay)["myScore"]["score"],
            tutorial.game.score);
}

TEST_P(Replays, TheSameReplaySentTwiceIsPlayedOnce) {
  const PlayedGame played = SelfPlay(GameRules(), 31);
  Report("twice", played.game.score, played.replay);
  EXPECT_EQ(server_.Replays().Played(), 1u);
  server_.Clock().Advance(24 * 3'600'000);  // the next day's list needs the score again
  const json again = Report("twice", played.game.score, played.replay);
  EXPECT_EQ(server_.Replays().Played(), 1u);
  EXPECT_EQ(again["topTopday"][0]["score"], played.game.score);
  // Known by its hash, the same game still cannot claim more than it scored.
  const HttpResult more = client_->GetTop("twice", played.game.score + 1, played.replay);
  EXPECT_EQ(more.status, 422);
  EXPECT_EQ(server_.Replays().Played(), 1u);
}

// A game ranks for the player who proved it first: the same text from other devices is played
// for each, refused as taken, and stores nothing of theirs.
TEST_P(Replays, AProvenGameRanksForOnePlayerOnly) {
  const PlayedGame played = SelfPlay(GameRules(), 31);
  Report("first", played.game.score, played.replay);
  for (int copy = 0; copy < 3; ++copy) {
    const std::string device = "copier-" + std::to_string(copy);
    const HttpResult result = client_->GetTop(device, played.game.score, played.replay);
    ASSERT_EQ(result.status, 422) << result.body;
    EXPECT_EQ(result.Json()["reason"], "taken");
    EXPECT_EQ(client_->UpdateName(device, "Copier").status, 404);
    EXPECT_FALSE(Kept(device));
  }
  const json board = Report("first", played.game.score, played.replay);
  EXPECT_EQ(board["topAllTime"].size(), 1u);
  EXPECT_EQ(board["posAllTime"], 1);
  // Its own player sends it again with every visit, as the game does.
  EXPECT_EQ(board["myScore"]["score"], played.game.score);
}

TEST_P(Replays, TheKeptGameIsTheDevicesBestProof) {
  const PlayedGame a = SelfPlay(GameRules(), 1001);
  const PlayedGame b = SelfPlay(GameRules(), 1002);
  // Sorted by score here, so the test does not depend on which of the two seeds plays better.
  const PlayedGame& better = a.game.score > b.game.score ? a : b;
  const PlayedGame& worse = a.game.score > b.game.score ? b : a;
  // Equal scores would leave nothing to tell apart, so the test stops here in that case.
  ASSERT_LT(worse.game.score, better.game.score);
  // The order matters: the worse game is kept while it is the only one, the better one replaces
  // it, and the worse one sent again must not push it out.
  Report("audited", worse.game.score, worse.replay);
  EXPECT_EQ(Kept("audited")->score, worse.game.score);
  Report("audited", better.game.score, better.replay);
  Report("audited", worse.game.score, worse.replay);
  const auto kept = Kept("audited");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->score, better.game.score);
  EXPECT_EQ(Inflate(kept->compressed, kMaxReplayBytes), better.replay);
  EXPECT_FALSE(Kept("never-sent-one"));
}

// One refused report: what was changed, for the failure text, then the replay and score to send
// and the reason the server must answer with.
struct Tampered {
  std::string what;
  std::string replay;
  long long claim;
  std::string reason;
};

// Where each move of the replay text sits in it, in order: groups follow the fifth '.', split
// by '/', each the three kinds dealt (none in the tutorial's first group) then three characters
// a move (slot, cell and a time under 3.2 s).
std::vector<std::size_t> MoveOffsets(const std::string& replay) {
  std::size_t body = 0;
  for (int dots = 0; dots < 5; ++body) dots += replay[body] == '.';
  const bool tutorial = replay.find(".T.") != std::string::npos;
  std::vector<std::size_t> offsets;
  for (std::size_t group = body, g = 0; group <= replay.size(); ++g) {
    std::size_t end = replay.find('/', group);
    if (end == std::string::npos) end = replay.size();
    for (std::size_t move = group + (g == 0 && tutorial ? 0 : 3); move + 2 < end; move += 3) {
      offsets.push_back(move);
    }
    group = end + 1;
  }
  return offsets;
}

// Used where a changed game may break in more than one way and the expected reason has to be taken
// from the error that playing it gave.
std::string ReasonOf(rules::ReplayError error) {
  switch (error) {
    case rules::ReplayError::IllegalMove: return "illegal-move";
    case rules::ReplayError::DealMismatch: return "deal-mismatch";
    default: return "malformed";
  }
}

// The position in this 64-character alphabet is the cell number, 8 times the first coordinate plus
// the second: 3 and 3 give 27, which is 'b'. The cell must be from 0 to 63; nothing checks it
// here.
char CellDigit(int cell) {
  return "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"[cell];
}

// The replay with move `index` dropped at `cell` instead.
std::string WithMove(const std::string& replay, std::size_t index, int cell) {
  std::string changed = replay;
  // A move's first character, the slot, stays as it was, and only the second, the cell, is
  // replaced, so the text keeps its length and all later offsets. The index must be that of an
  // existing move.
  changed[MoveOffsets(replay)[index] + 1] = CellDigit(cell);
  return changed;
}

// The state of the game before move `index`.
rules::Game Before(const rules::Replay& replay, std::size_t index) {
  rules::Game game(GameRules(), replay.seed, replay.start);
  // An empty start needs its first set dealt before any move. The tutorial's start already has its
  // pieces, which is why its first group lists none.
  if (replay.start == rules::Start::Empty) game.DealSet();
  std::size_t played = 0;
  for (const auto& group : replay.groups) {
    for (const rules::Move& move : group.moves) {
      // Compared before the move is applied, so index 0 gives the freshly started game. An index
      // past the last move falls through to the final position.
      if (played++ == index) return game;
      game.Apply(move);
    }
  }
  return game;
}

std::vector<Tampered> TamperedGames() {
  const PlayedGame base = LongGame();
  const std::string& text = base.replay;
  const int score = base.game.score;
  const rules::Replay replay = *rules::DecodeReplay(text);
  const std::vector<rules::Move> moves = [&] {
    std::vector<rules::Move> all;
    for (const auto& group : replay.groups)
      all.insert(all.end(), group.moves.begin(), group.moves.end());
    return all;
  }();

  std::vector<Tampered> cases;
  cases.push_back({"score + 1", text, score + 1, "below-claim"});

  // A cell under a block already on the board at the middle move.
  const std::size_t middle = moves.size() / 2;
  const rules::Game atMiddle = Before(replay, middle);
  for (int cell = 0; cell < 64; ++cell) {
    if (atMiddle.Check({moves[middle].slot, cell / 8, cell % 8}) == rules::Refusal::Occupied) {
      cases.push_back({"a move onto a block", WithMove(text, middle, cell), score, "illegal-move"});
      break;
    }
  }

  // Another legal cell for some move, after which the game as recorded no longer holds.
  for (std::size_t index = 1; index < moves.size() && cases.size() < 3; ++index) {
    const rules::Game before = Before(replay, index);
    for (int cell = 0; cell < 64; ++cell) {
      const rules::Move other{moves[index].slot, cell / 8, cell % 8};
      if (other == moves[index] || before.Check(other) != rules::Refusal::None) continue;
      const std::string changed = WithMove(text, index, cell);
      rules::ReplayError error{};
      const auto again = rules::PlayReplay(GameRules(), *rules::DecodeReplay(changed), &error);
      if (again && again->score >= score) continue;
      cases.push_back(
          {"a move to another free cell", changed, score, again ? "below-claim" : ReasonOf(error)});
      break;
    }
  }

  rules::Replay reseeded = replay;
  reseeded.seed += 1;
  cases.push_back({"the seed changed", rules::EncodeReplay(reseeded), score, "deal-mismatch"});

  rules::Replay afterEnd = replay;
  afterEnd.groups.back().moves.push_back(moves.back());
  cases.push_back({"a move after game over", rules::EncodeReplay(afterEnd), score, "illegal-move"});

  cases.push_back({"truncated in a move", text.substr(0, text.size() - 1), score, "malformed"});

  std::mt19937 random(7);
  std::string garbage(kMaxReplayBytes + 1, 'x');
  for (char& c : garbage) c = CellDigit(static_cast<int>(random() % 64));
  cases.push_back({"garbage a byte over the limit", garbage, score, "too-large"});
  std::string binary(2048, '\0');
  for (char& c : binary) c = static_cast<char>(random());
  cases.push_back({"binary garbage", binary, score, "malformed"});

  cases.push_back({"another version", "3" + text.substr(1), score, "unknown-version"});
  std::string otherBoard = text;
  otherBoard.replace(2, 3, "2x32");
  cases.push_back({"another board size", otherBoard, score, "board-size"});
  std::string tutorialStart = text;
  tutorialStart[tutorialStart.find(".N.") + 1] = 'T';
  cases.push_back({"a start that was not empty", tutorialStart, score, "malformed"});
  std::string unknownStart = text;
  unknownStart[unknownStart.find(".N.") + 1] = 'F';
  cases.push_back({"a start the game does not have", unknownStart, score, "malformed"});
  // The same game spelt otherwise would get another hash: only the game's own text is taken.
  cases.push_back({"version 01", "0" + text, score, "malformed"});
  std::string paddedBoard = text;
  paddedBoard.replace(2, 3, "08x08");
  cases.push_back({"board 08x08", paddedBoard, score, "malformed"});
  std::string paddedSeed = text;
  paddedSeed.insert(paddedSeed.find('.', 2) + 1, "00");
  cases.push_back({"a zero-padded seed", paddedSeed, score, "malformed"});
  return cases;
}

TEST_P(Replays, TamperedReplaysAreAnswered422AndChangeNothing) {
  const PlayedGame honest = SelfPlay(GameRules(), 12);
  Report("honest", honest.game.score, honest.replay);
  const json before = Report("honest", honest.game.score, honest.replay);

  const std::vector<Tampered> cases = TamperedGames();
  ASSERT_EQ(cases.size(), 15u) << "a tampering case found no move to change";
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Tampered& bad = cases[i];
    const std::string device = "cheater-" + std::to_string(i);
    const HttpResult result = client_->GetTop(device, bad.claim, bad.replay);
    EXPECT_EQ(result.status, 422) << bad.what << ": " << result.error << result.body;
    const json reply = json::parse(result.body, nullptr, false);
    ASSERT_TRUE(reply.is_object()) << bad.what << ": " << result.body;
    EXPECT_EQ(reply["code"], static_cast<int>(ResultCode::ReplayRejected)) << bad.what;
    EXPECT_EQ(reply["reason"], bad.reason) << bad.what << ": " << reply["message"];
    EXPECT_TRUE(reply["message"].is_string()) << bad.what;
    // Nothing of the cheater was stored: no entry to rename, no kept game.
    EXPECT_EQ(client_->UpdateName(device, "Cheater").status, 404) << bad.what;
    EXPECT_FALSE(Kept(device)) << bad.what;
  }
  EXPECT_EQ(Report("honest", honest.game.score, honest.replay), before);
}

// Two nodes on one Redis share only the store: each plays a replay it has not seen itself, and
// either node's kept game is the other's.
TEST(RedisNodes, EachNodeChecksReplaysItself) {
  TestServer first(Backend::Redis, [](Config& config) { config.scores = ScorePolicy::Proven; });
  const std::string url = first.Settings().redisUrl.value();
  TestServer second(Backend::Sqlite, [&](Config& config) {
    config.scores = ScorePolicy::Proven;
    config.redisUrl = url;
    config.idKeyFile = first.Settings().idKeyFile;
  });
  const PlayedGame played = SelfPlay(GameRules(), 404);
  const HttpResult one = first.Client()->GetTop("roaming", played.game.score, played.replay);
  ASSERT_EQ(one.status, 200) << one.body;
  const HttpResult two = second.Client()->GetTop("roaming", played.game.score, played.replay);
  ASSERT_EQ(two.status, 200) << two.body;
  EXPECT_EQ(first.Replays().Played(), 1u);
  EXPECT_EQ(second.Replays().Played(), 1u);
  EXPECT_EQ(two.Json()["myScore"]["score"], played.game.score);
  EXPECT_EQ(second.GetStore().Kept(second.PublicId("roaming"))->score, played.game.score);
  EXPECT_EQ(second.Client()->GetTop("roaming", played.game.score + 1, played.replay).status, 422);
}

INSTANTIATE_TEST_SUITE_P(Backends, Replays,
                         ::testing::Combine(::testing::Values(Backend::Sqlite, Backend::Redis),
                                            ::testing::Values(ScorePolicy::Proven,
                                                              ScorePolicy::Open)),
                         [](const auto& info) {
                           return BackendName(std::get<0>(info.param)) +
                                  std::string(PolicyName(std::get<1>(info.param)));
                         });

}  // namespace
}  // namespace testing
}  // namespace tessera::leaderboard
