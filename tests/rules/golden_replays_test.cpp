// The pinned games and deals of the shipped rules play exactly as they were written: a change to
// the deal, the stream, the weights, the shapes, the points or the replay's reading that would
// make a stored replay mean another game fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "golden_replays.hpp"
#include "rules/game.hpp"
#include "rules/shipped_board.hpp"
#include "rules/shipped_rules.hpp"
#include "rules/types.hpp"

namespace tessera::rules {
namespace {

const Rules& Shipped() {
    static const Rules rules(ShippedRulesConfig(kBoardRows, kBoardCols, kPaletteColours));
    return rules;
}

std::string Rows(const Board& board) {
    std::string text = board.Text();
    std::replace(text.begin(), text.end(), '\n', '/');
    return text;
}

std::string Set(const Tray& tray) {
    std::string text;
    for (const Piece& piece : tray) {
        if (!text.empty()) text += ',';
        text += std::string(TypeName(static_cast<Types>(piece.kind))) + "/" + std::to_string(piece.turns) + "/" +
                std::to_string(piece.colour);
    }
    return text;
}

TEST(GoldenReplays, EachPlaysBackToItsScoreAndBoard) {
    for (const golden::GoldenReplay& golden : golden::kReplays) {
        SCOPED_TRACE(golden.name);
        ReplayError error = ReplayError::None;
        const std::optional<Replay> replay = DecodeReplay(golden.text, &error);
        ASSERT_TRUE(replay) << ReplayErrorText(error);
        int failedMove = -1;
        const std::optional<Game> game = PlayReplay(Shipped(), *replay, &error, &failedMove);
        ASSERT_TRUE(game) << ReplayErrorText(error) << " at move " << failedMove;
        EXPECT_EQ(game->score, golden.score);
        EXPECT_EQ(game->record().MoveCount(), golden.moves);
        EXPECT_EQ(game->over, golden.over);
        EXPECT_EQ(Rows(game->board), golden.board);
    }
}

TEST(GoldenReplays, EachSeedDealsItsFirstSets) {
    for (const golden::GoldenDeal& golden : golden::kDeals) {
        SCOPED_TRACE(golden.seed);
        Game game(Shipped(), golden.seed);
        for (const std::string_view set : golden.sets) {
            game.DealSet();
            EXPECT_EQ(Set(game.tray), set);
        }
    }
}

}  // namespace
}  // namespace tessera::rules
