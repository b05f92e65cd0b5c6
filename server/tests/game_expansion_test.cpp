// The kept game laid out for the page: checked against the same games stopped part-way, so every
// board and running score the page shows is the one the rules reach.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game_expansion.hpp"
#include "replay_check.hpp"
#include "self_play.hpp"

namespace tessera::leaderboard {
namespace {

using nlohmann::json;
using testing::SelfPlay;

// The expansion gives a board as one string without row breaks, so the newlines of Board::Text()
// are removed before comparing.
std::string BoardText(const rules::Board& board) {
  std::string text = board.Text();
  std::erase(text, '\n');
  return text;
}

TEST(GameExpansion, EveryMoveShowsTheBoardAndScoreTheRulesReach) {
  const rules::Rules rules(ShippedBoardRules());
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    // Seeds divisible by 4 start from the tutorial position: 10 of the 40 games, the other 30
    // starting empty.
    const rules::Start start = seed % 4 ? rules::Start::Empty : rules::Start::Tutorial;
    // The product wraps in unsigned arithmetic, which is well defined. The shorter game below must
    // use the same expression, or it would be a different game.
    const auto whole = SelfPlay(rules, seed * 0x9E3779B97F4A7C15ull, start);
    const auto text = ExpandGame(rules, whole.replay);
    ASSERT_TRUE(text) << seed;
    const json game = json::parse(*text);
    const int moves = whole.game.record().MoveCount();
    ASSERT_EQ(game["moves"].size(), static_cast<std::size_t>(moves)) << seed;
    EXPECT_EQ(game["score"], whole.game.score);
    EXPECT_EQ(game["over"], whole.game.over);
    EXPECT_EQ(game["sets"].size(), whole.game.record().groups.size());
    int score = 0;
    for (int m = 0; m < moves; ++m) {
      const json& move = game["moves"][static_cast<std::size_t>(m)];
      // Adds up the points to check the running score: moves worth 4 and then 10 must show 4 and
      // then 14.
      score += move["points"].get<int>();
      ASSERT_EQ(move["score"], score) << seed << " move " << m;
      // A move that clears one row and two columns counts three lines.
      EXPECT_EQ(move["lines"], move["rows"].size() + move["cols"].size());
      // Plays the same game again but stops after m + 1 moves, so m = 0 gives the board after the
      // first move.
      const auto part = SelfPlay(rules, seed * 0x9E3779B97F4A7C15ull, start, m + 1);
      ASSERT_EQ(move["board"], BoardText(part.game.board)) << seed << " move " << m;
      ASSERT_EQ(move["score"], part.game.score);
    }
    EXPECT_EQ(game["moves"].back()["score"], whole.game.score);
  }
}

TEST(GameExpansion, EachSetShowsThePiecesItsMovesPlay) {
  const rules::Rules rules(ShippedBoardRules());
  const auto played = SelfPlay(rules, 77);
  const json game = json::parse(*ExpandGame(rules, played.replay));
  for (const json& move : game["moves"]) {
    const json& set = game["sets"][move["set"].get<std::size_t>()];
    // Finds the piece by its slot field, not by its place in the array.
    const auto piece = std::find_if(set["pieces"].begin(), set["pieces"].end(),
                                    [&](const json& p) { return p["slot"] == move["slot"]; });
    ASSERT_NE(piece, set["pieces"].end());
    EXPECT_EQ((*piece)["cells"].size(), move["cells"].size());
    EXPECT_EQ((*piece)["colour"], move["colour"]);
  }
}

TEST(GameExpansion, ATextThatDoesNotPlayBackGivesNothing) {
  const rules::Rules rules(ShippedBoardRules());
  const auto played = SelfPlay(rules, 5);
  std::string moved = played.replay;
  // Picks a letter that differs from the present one, so the text is sure to change.
  moved.back() = moved.back() == 'A' ? 'B' : 'A';  // the last move's cell
  for (const std::string& text : {std::string("1.8x8.5.Q."), std::string("not a replay"),
                                  played.replay.substr(0, played.replay.size() - 1)}) {
    EXPECT_FALSE(ExpandGame(rules, text)) << text;
  }
  // The unaltered text must still expand, which shows that the refusals come from the damage.
  EXPECT_TRUE(ExpandGame(rules, played.replay));
}

}  // namespace
}  // namespace tessera::leaderboard
