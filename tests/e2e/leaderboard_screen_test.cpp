// The leaderboard through the binary, with no server to be reached: a game played to its end
// opens the screen from the game-over panel, its tabs answer, and it closes with its button or the
// back key without the back key also starting a new game; it keeps going through the retries
// and shows the cached lists it had; a server that never answers ends in the notice and a retry,
// with no connection left open; the longest name is typed whole and shown on two lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/play_to_game_over.hpp"
#include "e2e/silent_server.hpp"
#include "scene/scene_values.hpp"

namespace tessera::testing {
namespace {

bool Has(const Json& state, const std::string& button) {
    const Names names = state["buttons"].get<Names>();
    return std::find(names.begin(), names.end(), button) != names.end();
}

TEST(LeaderboardScreen, OpensOverTheGameOverPanelAndClosesWithItsButtonAndTheBackKey) {
    GameProcess game(7);
    ASSERT_TRUE(PlayToGameOver(game));
    Json state = game.Dump();
    ASSERT_TRUE(Has(state, "leaderboard")) << state["buttons"].dump();
    EXPECT_FALSE(state["panels"]["leaderboard"].get<bool>());

    Click(game, "leaderboard");
    state = game.Dump();
    EXPECT_EQ(state["state"], "LeaderBorad");
    EXPECT_TRUE(state["panels"]["leaderboard"].get<bool>());
    EXPECT_TRUE(state["panels"]["gameOver"].get<bool>()) << "the screen lies over the panel";
    for (const char* button : {"today", "thisWeek", "allTime", "editName", "closeLeaderboard"})
        EXPECT_TRUE(Has(state, button)) << button;
    EXPECT_FALSE(Has(state, "tryAgain")) << "the panel under the screen takes no presses";

    Click(game, "thisWeek");
    Click(game, "allTime");
    game.Send("wait 1");
    Click(game, "closeLeaderboard");
    game.Send("wait 0.5");
    state = game.Dump();
    EXPECT_EQ(state["state"], "GameOver");
    EXPECT_FALSE(state["panels"]["leaderboard"].get<bool>());
    EXPECT_TRUE(Has(state, "tryAgain"));

    Click(game, "leaderboard");
    game.Send("back");
    game.Send("wait 0.1");
    EXPECT_EQ(game.Dump()["state"], "LeaderBorad") << "the back key waits out the shortest loading time";
    game.Send("wait 1");
    game.Send("back");
    game.Send("wait 1");
    state = game.Dump();
    EXPECT_EQ(state["state"], "GameOver") << "closed, and the game-over panel's back key did not also try again";
    EXPECT_FALSE(state["panels"]["leaderboard"].get<bool>());
    EXPECT_TRUE(state["panels"]["gameOver"].get<bool>());
    game.Send("back");
    game.Send("wait 2");
    EXPECT_EQ(game.Dump()["state"], "Ingame") << "the next back key is the panel's again";
}

// The server takes names of up to 24 characters and the lists show them: so does the name field,
// and the own row gives such a name its second line rather than a smaller size.
TEST(LeaderboardScreen, TheServersLongestNameIsTypedWholeAndTakesTwoLinesOnTheOwnRow) {
    const std::string longest = "Wolfgang Amadeus Mozart!";
    const Json own = {{"id", "me"}, {"score", 420}, {"name", longest}, {"updateTime", 1}};
    const Json cached = {{"myScore", own}, {"posToday", 3}, {"topTopday", Json::array({own})}};
    GameProcess game(11, GameProcess::PrefsWith({{"timeplay", 1}, {"leaderboard", cached.dump()}}));
    ASSERT_TRUE(PlayToGameOver(game));
    Click(game, "leaderboard");
    Json state = game.Dump();
    EXPECT_EQ(state["ownEntry"]["name"], "(You) " + longest);
    EXPECT_EQ(state["ownEntry"]["nameFontSize"], scene::Values().leaderboard.own.labels.nameFontSize)
        << "set smaller on one line instead of taking a second";
    EXPECT_EQ(state["overflowing"], Json::array());

    Click(game, "editName");
    game.Send("type " + longest + " and more");
    EXPECT_EQ(game.Dump()["nameField"], longest);
}

TEST(LeaderboardScreen, WithNoServerItRetriesAndKeepsTheCachedListsWithoutHanging) {
    const std::string cached =
        R"({"myScore":{"id":"me","score":420,"name":"Mai","updateTime":1},"posToday":3,"posThisWeek":5,"posAllTime":12000,)"
        R"("topTopday":[{"id":"a","score":900,"name":"Lê","updateTime":1}],"topThisWeek":[],"topAllTime":[]})";
    GameProcess game(11, GameProcess::PrefsWith({{"timeplay", 1}, {"leaderboard", cached}}));
    ASSERT_TRUE(PlayToGameOver(game));
    Click(game, "leaderboard");
    // Six requests, each retry two seconds after a failure: past the last one the screen is still
    // open and answering.
    game.Send("wait 12");
    Json state = game.Dump();
    EXPECT_EQ(state["state"], "LeaderBorad");
    EXPECT_EQ(state["prefs"]["leaderboard"], cached) << "failures leave the cache alone";
    Click(game, "closeLeaderboard");
    game.Send("wait 0.5");
    EXPECT_EQ(game.Dump()["state"], "GameOver");
}

// The request's time-outs pass with the game's frames: a connection that never opens fails after
// four seconds of them however busy the machine, and the test waits only for the server to see
// what the game did.
TEST(LeaderboardScreen, AServerThatNeverAnswersEndsInTheNoticeAndARetryAndLeavesNoConnectionOpen) {
    SilentServer server;
    auto accepted = [&](int n) { return server.WaitFor([n](int a, int) { return a >= n; }); };
    auto allClosed = [&] { return server.WaitFor([](int, int open) { return open == 0; }); };
    GameProcess game(7, GameProcess::ReturningPlayerPrefs(), {"--leaderboard", server.BaseAddress()});
    ASSERT_TRUE(PlayToGameOver(game));
    // The game asked for a seed at launch; that ask has timed out and closed by the game's end.
    ASSERT_TRUE(accepted(1));
    ASSERT_TRUE(allClosed());
    const int seedAsks = server.Accepted();
    auto screenAsked = [&](int n) { return accepted(seedAsks + n); };
    Click(game, "leaderboard");
    ASSERT_TRUE(screenAsked(1));
    game.Send("wait 3.5");
    Json state = game.Dump();
    EXPECT_FALSE(state["leaderboardStatus"]["notice"].get<bool>()) << "still within the connect time-out";
    game.Send("wait 1");
    state = game.Dump();
    ASSERT_TRUE(state["leaderboardStatus"]["notice"].get<bool>())
        << "the request never ended: " << state["leaderboardStatus"];
    EXPECT_FALSE(state["leaderboardStatus"]["loading"].get<bool>());
    EXPECT_EQ(state["state"], "LeaderBorad");
    EXPECT_EQ(server.Accepted(), seedAsks + 1);

    game.Send("wait 2");
    ASSERT_TRUE(screenAsked(2)) << "the screen asks again after a timed-out request";
    EXPECT_TRUE(game.Dump()["leaderboardStatus"]["notice"].get<bool>());
    EXPECT_EQ(server.Accepted(), seedAsks + 2);

    Click(game, "closeLeaderboard");
    game.Send("wait 4.5");
    EXPECT_TRUE(allClosed()) << "every connection the game opened is closed while it runs on";
    Click(game, "leaderboard");
    ASSERT_TRUE(screenAsked(3));
    Click(game, "closeLeaderboard");
    game.Send("wait 4.5");
    EXPECT_TRUE(allClosed()) << "a request left behind by a closed screen still ends";
    EXPECT_EQ(server.Accepted(), seedAsks + 3);
}

}  // namespace
}  // namespace tessera::testing
