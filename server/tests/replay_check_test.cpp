// The replay check without the network: a thousand self-played games prove their exact scores,
// the printed check of --check-replay, and the kept games' compression.
#include <gtest/gtest.h>

#include "compression.hpp"
#include "replay_check.hpp"
#include "self_play.hpp"

namespace tessera::leaderboard {
namespace {

using testing::PlayedGame;
using testing::SelfPlay;

TEST(ReplayCheck, AThousandSelfPlayedGamesProveTheirExactScores) {
  ReplayChecker checker(ShippedBoardRules());
  for (uint64_t seed = 1; seed <= 1000; ++seed) {
    // Multiplying by an odd constant is one-to-one modulo 2^64, so the thousand games get distinct
    // seeds, spread over the whole range instead of lying close together. Each tenth game, a
    // hundred in all, begins from Start::Tutorial.
    const PlayedGame played = SelfPlay(checker.Rules(), seed * 0x9E3779B97F4A7C15ull,
                                       seed % 10 ? rules::Start::Empty : rules::Start::Tutorial);
    const ReplayCheck check = checker.Check("id", played.replay, played.game.score);
    // ASSERT stops at the first failing game, and the printed seed is enough to play it again.
    ASSERT_TRUE(check.Proven()) << seed << ": " << VerdictName(check.verdict);
    ASSERT_EQ(check.score, played.game.score) << seed;
    ASSERT_EQ(check.moves, played.game.record().MoveCount()) << seed;
    // A claim one point above what the moves yield must be refused, so the proof is exact to the
    // point.
    EXPECT_EQ(checker.Check("id", played.replay, played.game.score + 1).verdict,
              ReplayVerdict::BelowClaim);
  }
}

TEST(ReplayCheck, AProofIsRememberedForItsDeviceOnly) {
  ReplayChecker checker(ShippedBoardRules());
  const PlayedGame played = SelfPlay(checker.Rules(), 3);
  const ReplayCheck first = checker.Check("a", played.replay, played.game.score);
  checker.Remember("a", first);
  EXPECT_TRUE(checker.Check("a", played.replay, played.game.score).remembered);
  EXPECT_FALSE(checker.Check("b", played.replay, played.game.score).remembered);
  // Check ran three times but played only two games: the second check for "a" was answered from
  // the remembered proof. "b" had to be played although its replay is the same.
  EXPECT_EQ(checker.Played(), 2u);
}

TEST(ReplayCheck, TheDescriptionListsEveryMoveThenScoreAndVerdict) {
  const rules::Rules rules(ShippedBoardRules());
  const PlayedGame played = SelfPlay(rules, 9);
  bool proven = false;
  const std::string text = DescribeReplay(rules, played.replay, played.game.score, &proven);
  EXPECT_TRUE(proven);
  const int moves = played.game.record().MoveCount();
  // Finding the last move's number and not the one after it shows that the list ends where the
  // game did.
  EXPECT_NE(text.find("move " + std::to_string(moves) + ": "), std::string::npos) << text;
  EXPECT_EQ(text.find("move " + std::to_string(moves + 1) + ": "), std::string::npos) << text;
  EXPECT_NE(text.find("score " + std::to_string(played.game.score) + ", game over"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("verdict: proven"), std::string::npos) << text;

  // `proven` is still true from the first call, so the check below also shows that a refusal
  // writes false to it.
  const std::string refused = DescribeReplay(rules, played.replay, played.game.score + 1, &proven);
  EXPECT_FALSE(proven);
  EXPECT_NE(refused.find("verdict: below-claim"), std::string::npos) << refused;
  EXPECT_NE(DescribeReplay(rules, "1.8x8.5.Q.", std::nullopt, &proven).find("verdict: malformed"),
            std::string::npos);
}

TEST(Compression, KeptGamesComeBackExactlyAndShrink) {
  const rules::Rules rules(ShippedBoardRules());
  PlayedGame played = SelfPlay(rules, 21);
  // Goes on to further seeds until a game has at least 40 moves, because a very short text may not
  // get smaller when compressed.
  for (uint64_t seed = 22; played.game.record().MoveCount() < 40; ++seed)
    played = SelfPlay(rules, seed);
  const std::string packed = Compress(played.replay);
  EXPECT_TRUE(LooksCompressed(packed));
  EXPECT_FALSE(LooksCompressed(played.replay));
  EXPECT_LT(packed.size(), played.replay.size());
  EXPECT_EQ(Inflate(packed, kMaxReplayBytes), played.replay);
  // With a limit one byte under the real size, Inflate must return nothing instead of a cut text.
  // The same holds below for a stream that breaks off halfway.
  EXPECT_FALSE(Inflate(packed, played.replay.size() - 1));
  EXPECT_FALSE(Inflate(packed.substr(0, packed.size() / 2), kMaxReplayBytes));
}

}  // namespace
}  // namespace tessera::leaderboard
