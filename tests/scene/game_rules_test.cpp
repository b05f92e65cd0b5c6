// The game's own rules, from its shipped catalogue: seeded self-played games replay to their
// scores, and the catalogue's special kinds are what the deal and the tray expect.
#include <gtest/gtest.h>

#include "pieces/pattem_creater.hpp"
#include "rules/game.hpp"
#include "rules/shipped_rules.hpp"
#include "rules/types.hpp"
#include "scene/piece_catalogue.hpp"
#include "scene/scene_values.hpp"

namespace tessera::scene {
namespace {

// Checks the rules engine against the shipped data in three ways: by replaying self-played games,
// by comparing its configuration with the catalogue asset entry by entry, and by probing
// particular kinds and the tutorial deal. This helper takes the board size and colour count from
// the scene's values, so the games run on the scene's own numbers. Games are made from a reference
// to the rules, so each test keeps the shared pointer in a local while it uses them.
std::shared_ptr<const rules::Rules> ShippedRules() {
    const SceneValues values;
    return rules::ShippedRules(values.board.numberRow, values.board.numberCol, values.palette.count);
}

TEST(GameRules, AThousandSeededSelfPlayedGamesReplayToTheirScores) {
    const auto rules = ShippedRules();
    int totalMoves = 0;
    for (uint64_t seed = 1; seed <= 1000; ++seed) {
        // The multiplication wraps at 64 bits, and as the factor is odd, different seeds stay
        // different. Seeds divisible by 10 start in the tutorial, which makes 100 of the 1000
        // games.
        rules::Game game(*rules, seed * 0x9E3779B97F4A7C15ull,
                         seed % 10 ? rules::Start::Empty : rules::Start::Tutorial);
        if (game.TrayEmpty()) game.DealSet();
        while (!game.over) ASSERT_EQ(rules::PlayFirstFit(game), rules::Refusal::None);
        totalMoves += game.record().MoveCount();
        // The record goes through its encoded form, so this covers the encoder and decoder as well
        // as the replay.
        const std::optional<rules::Replay> replay = rules::DecodeReplay(rules::EncodeReplay(game.record()));
        ASSERT_TRUE(replay) << seed;
        const std::optional<rules::Game> again = rules::PlayReplay(*rules, *replay);
        ASSERT_TRUE(again) << seed;
        ASSERT_EQ(again->score, game.score) << seed;
        ASSERT_TRUE(again->SameState(game)) << seed;
    }
    // An average above ten moves a game, so the test cannot pass on games that end at once.
    EXPECT_GT(totalMoves, 10000);
}

TEST(GameRules, TheCatalogueAssetShowsThePiecesTheRulesDeal) {
    const rules::RulesConfig data = rules::ShippedRulesConfig(8, 8, 8);
    const PattemTableObj& asset = PieceCatalogue();
    // The sizes must match before the loop uses one index for both lists; entry order therefore
    // matters too.
    ASSERT_EQ(data.kinds.size(), asset.listPattemsInfor.size());
    for (size_t k = 0; k < data.kinds.size(); ++k) {
        const PattemInfor& entry = asset.listPattemsInfor[k];
        EXPECT_EQ(data.kinds[k].id, static_cast<int>(entry.type));
        std::vector<rules::Cell> cells;
        for (const Vec2& cell : PattemCreater::Decode(entry.grid)) cells.push_back({cell.R, cell.C});
        EXPECT_EQ(data.kinds[k].cells, cells) << data.kinds[k].id;
    }
    ASSERT_EQ(data.weights.size(), asset.levelData.size());
    for (size_t r = 0; r < data.weights.size(); ++r) {
        EXPECT_EQ(data.weights[r].count, asset.levelData[r].Count);
        EXPECT_EQ(data.weights[r].weight,
                  std::vector<int>(asset.levelData[r].weight.begin(), asset.levelData[r].weight.end()));
    }
}

TEST(GameRules, TheSymmetricKindsNeverTurnAndTheTutorialDealsItsPieces) {
    const auto rules = ShippedRules();
    for (Types kind : {Types::O0, Types::O1, Types::I3}) EXPECT_EQ(rules->EffectiveTurns(static_cast<int>(kind), 1), 0);
    EXPECT_EQ(rules->EffectiveTurns(static_cast<int>(Types::L0), 3), 3);
    EXPECT_EQ(rules->config().refusedTriple, static_cast<int>(Types::O2));
    const rules::Game third(*rules, 1, rules::Start::Tutorial);
    EXPECT_EQ(third.tray[1].kind, static_cast<int>(Types::O1));
    // O1 in the square hole clears the whole third board.
    rules::Game played = third;
    // The move is applied to a copy because the dealt game is const. Its first number, 1, picks
    // the tray slot checked above.
    rules::Outcome outcome;
    ASSERT_EQ(played.Apply({1, 3, 3}, &outcome), rules::Refusal::None);
    EXPECT_EQ(outcome.resolution.lines, 4);
    EXPECT_TRUE(outcome.dealt);
}

}  // namespace
}  // namespace tessera::scene
