// The phase's one door: every step the game takes is let through, every other is refused, logged
// and leaves the phase as it was.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/main_state.hpp"
#include "game/state_walk.hpp"

namespace tessera::testing {
namespace {

using S = MainState::State;

const S kAll[] = {S::Home, S::Ingame, S::GameOver, S::Pause, S::Waiting, S::Exit, S::LeaderBorad};

// The game's steps: start-up, a game ending (in self-play straight to GameOver), its panel
// settling, the leaderboard over it, a new game or a restart, the pause panel's close, and the
// exit panel from anywhere.
const std::set<std::pair<S, S>> kSteps = {
    {S::Home, S::Ingame},
    {S::Ingame, S::Waiting},
    {S::Ingame, S::GameOver},
    {S::Waiting, S::GameOver},
    {S::GameOver, S::LeaderBorad},
    {S::LeaderBorad, S::GameOver},
    {S::GameOver, S::Ingame},
    {S::Ingame, S::Ingame},
    {S::Exit, S::Home},
    {S::Exit, S::GameOver},
    {S::Home, S::Exit},
    {S::Ingame, S::Exit},
    {S::GameOver, S::Exit},
    {S::Pause, S::Exit},
    {S::Waiting, S::Exit},
    {S::Exit, S::Exit},
    {S::LeaderBorad, S::Exit},
};

class MainStateDoor : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::sink = [this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Warn) warnings.emplace_back(text);
        };
    }
    void TearDown() override { engine::Log::sink = nullptr; }
    std::vector<std::string> warnings;
};

TEST_F(MainStateDoor, LetsThroughExactlyTheGamesSteps) {
    for (S from : kAll)
        for (S to : kAll)
            EXPECT_EQ(MainState::Allows(from, to), kSteps.count({from, to}) == 1)
                << MainState::Name(from) << " to " << MainState::Name(to);
}

TEST_F(MainStateDoor, ARefusedStepIsLoggedAndChangesNothing) {
    WalkTo(S::Waiting);
    warnings.clear();
    EXPECT_FALSE(MainState::SetState(S::Ingame));
    EXPECT_EQ(MainState::state, S::Waiting);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Waiting to Ingame"), std::string::npos) << warnings[0];
    EXPECT_TRUE(MainState::SetState(S::GameOver));
    EXPECT_EQ(MainState::state, S::GameOver);
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(MainStateDoor, PauseIsNeverEntered) {
    for (S from : kAll) {
        WalkTo(from == S::Pause ? S::Ingame : from);
        EXPECT_FALSE(MainState::SetState(S::Pause));
    }
}

TEST_F(MainStateDoor, AGameLivesThroughItsPhasesAndStartsAgain) {
    MainState::Restart();
    EXPECT_EQ(MainState::state, S::Home);
    for (S step : {S::Ingame, S::Waiting, S::GameOver, S::LeaderBorad, S::GameOver, S::Ingame, S::Ingame})
        EXPECT_TRUE(MainState::SetState(step)) << MainState::Name(step);
    EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace tessera::testing
