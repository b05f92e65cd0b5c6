// The best that the move ending a game sets is kept with its game's record, even when the game is
// closed while that move's points are still counting up under the incoming game-over panel.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "e2e/game_process.hpp"
#include "e2e/sparse_move.hpp"
#include "rules/game.hpp"
#include "rules/shipped_rules.hpp"
#include "scene/scene_values.hpp"

namespace tessera::testing {
namespace {

// The static keeps what the returned reference points to alive between calls, and the rules are
// built only once.
const rules::Rules& GameRules() {
    static const auto rules = rules::ShippedRules(8, 8, scene::SceneValues{}.palette.count);
    return *rules;
}

TEST(LastMoveBest, ClosingDuringTheLastCountUpKeepsTheBestWithItsRecord) {
    const std::string prefs = GameProcess::ReturningPlayerPrefs();
    int finalScore = 0;
    {
        // The inner scope destroys this process before `again` starts on the same prefs.
        GameProcess game(11, prefs);
        game.Send("wait 1");
        Json state = game.Dump();
        // The cap of 150 moves keeps a game that never ends from looping on; it fails the state
        // check below instead.
        for (int moves = 0; moves < 150 && state["state"] == "Ingame"; ++moves) {
            const std::string move = SparseMove(state);
            ASSERT_FALSE(move.empty());
            game.Send(move);
            state = game.Dump();
            // Leaving before the wait matters: another 0.4 seconds could let the count-up finish
            // and store the best by itself.
            if (state["state"] != "Ingame") break;
            game.Send("wait 0.4");
            state = game.Dump();
        }
        ASSERT_EQ(state["state"], "Waiting") << "the last drop has just ended the game";
        finalScore = state["score"].get<int>();
        // A missing best reads as 0. Were it already equal to the final score, the check after
        // app-pause would prove nothing.
        ASSERT_LT(state["prefs"].value("best", 0), finalScore) << "the last move's points are still counting up";
        game.Send("app-pause");
        state = game.Dump();
        EXPECT_EQ(state["prefs"].value("best", 0), finalScore);
        const std::optional<rules::Replay> replay = rules::DecodeReplay(state["prefs"].value("bestreplay", ""));
        ASSERT_TRUE(replay) << "the best is stored with its game's record";
        // Playing the record again ties it to this game: it must reach the same score and end.
        const std::optional<rules::Game> played = rules::PlayReplay(GameRules(), *replay);
        ASSERT_TRUE(played);
        EXPECT_EQ(played->score, finalScore);
        EXPECT_TRUE(played->over);
    }
    GameProcess again(12, prefs);
    // No move is made here, so the best comes from the stored prefs.
    again.Send("frames 1");
    EXPECT_EQ(again.Dump()["best"], finalScore) << "the next start shows the kept best";
}

}  // namespace
}  // namespace tessera::testing
