// The pinned games of the shipped rules (tests/rules/golden_replays.hpp) prove exactly their
// scores here too: the server keeps accepting every stored best game it accepted before.
#include <gtest/gtest.h>

#include <string>

#include "golden_replays.hpp"
#include "replay_check.hpp"

namespace tessera::leaderboard {
namespace {

TEST(GoldenReplays, EachProvesExactlyItsScore) {
  ReplayChecker checker(ShippedBoardRules());
  for (const rules::golden::GoldenReplay& golden : rules::golden::kReplays) {
    SCOPED_TRACE(golden.name);
    const std::string text(golden.text);
    const ReplayCheck check = checker.Check("golden", text, golden.score);
    ASSERT_TRUE(check.Proven()) << VerdictName(check.verdict);
    EXPECT_EQ(check.score, golden.score);
    EXPECT_EQ(check.moves, golden.moves);
    EXPECT_EQ(checker.Check("golden", text, golden.score + 1).verdict, ReplayVerdict::BelowClaim);
  }
}

}  // namespace
}  // namespace tessera::leaderboard
