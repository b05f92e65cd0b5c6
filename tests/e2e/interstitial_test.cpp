// The full-screen ad through the binary with placeholder ads: it comes up at game over and lies
// over the panel, so the first tap or back key only closes it, and the next one reaches the game.
#include <gtest/gtest.h>

#include <string>

#include "e2e/play_to_game_over.hpp"

namespace tessera::testing {
namespace {

class InterstitialCover : public ::testing::TestWithParam<const char*> {};

TEST_P(InterstitialCover, FirstPressClosesTheAdAndOnlyTheNextTriesAgain) {
    const std::string press = GetParam();
    GameProcess game(7, GameProcess::ReturningPlayerPrefs(), {"--ads", "placeholder"});
    ASSERT_TRUE(PlayToGameOver(game));
    game.Send("wait 2");
    ASSERT_EQ(game.Dump()["state"], "GameOver");

    game.Send(press);
    game.Send("wait 2");
    Json state = game.Dump();
    EXPECT_EQ(state["state"], "GameOver") << press << " went through the ad to the panel behind it";
    EXPECT_TRUE(state["panels"]["gameOver"].get<bool>());

    game.Send(press);
    game.Send("wait 2");
    EXPECT_EQ(game.Dump()["state"], "Ingame") << "the ad is closed: " << press << " reaches the panel";
}

INSTANTIATE_TEST_SUITE_P(Presses, InterstitialCover, ::testing::Values("back", "click tryAgain"),
                         [](const auto& info) { return std::string(info.param) == "back" ? "BackKey" : "Tap"; });

}  // namespace
}  // namespace tessera::testing
