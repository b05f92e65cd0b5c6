// The leaderboard through the binary, with no server to be reached: a game played to its end
// opens the screen from the game-over panel, its tabs answer, and it closes with its button or the
// back key without the back key also starting a new game; it keeps going through the retries
// and shows the cached lists it had.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/game_process.hpp"

namespace tessera::testing {
namespace {

using Names = std::vector<std::string>;

bool Has(const Json& state, const std::string& button) {
    const Names names = state["buttons"].get<Names>();
    return std::find(names.begin(), names.end(), button) != names.end();
}

// Drops each tray piece on the first cell of a sparse pattern where it fits, falling back to any
// cell, so that the board fills with holes and the game ends within a few dozen moves.
bool PlayToGameOver(GameProcess& game) {
    game.Send("wait 1");
    Json state = game.Dump();
    for (int moves = 0; moves < 150 && state["state"] == "Ingame"; ++moves) {
        const Names board = state["board"].get<Names>();
        std::string move;
        for (int pass = 0; pass < 2 && move.empty(); ++pass)
            for (int k = 0; k < 3 && move.empty(); ++k) {
                const Json& slot = state["tray"][size_t(k)];
                if (slot["state"] != "Show") continue;
                const int r0 = slot["cells"][0][0].get<int>(), c0 = slot["cells"][0][1].get<int>();
                for (int r = 0; r < 8 && move.empty(); ++r)
                    for (int c = 0; c < 8 && move.empty(); ++c) {
                        bool fits = pass == 1 || (r + c) % 3 == 0;
                        for (const Json& cell : slot["cells"]) {
                            const int rr = r + cell[0].get<int>() - r0, cc = c + cell[1].get<int>() - c0;
                            fits = fits && rr >= 0 && cc >= 0 && rr < 8 && cc < 8 && board[size_t(rr)][size_t(cc)] == '.';
                        }
                        if (fits) move = "drag " + std::to_string(k) + " " + std::to_string(r) + " " + std::to_string(c);
                    }
            }
        if (move.empty()) return false;
        game.Send(move);
        game.Send("wait 0.4");
        state = game.Dump();
    }
    for (int i = 0; i < 40 && state["state"] != "GameOver"; ++i) {
        game.Send("wait 0.25");
        state = game.Dump();
    }
    return state["state"] == "GameOver";
}

// Presses a button and lets its press animation fire the action.
void Click(GameProcess& game, const std::string& name) {
    game.Send("click " + name);
    game.Send("wait 0.1");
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
    for (const char* button : {"today", "thisWeek", "allTime", "editName", "closeLeaderboard"}) EXPECT_TRUE(Has(state, button)) << button;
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

}  // namespace
}  // namespace tessera::testing
