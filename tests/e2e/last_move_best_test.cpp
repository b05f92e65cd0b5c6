// The best that the move ending a game sets is kept with its game's record, even when the game is
// closed while that move's points are still counting up under the incoming game-over panel.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "e2e/game_process.hpp"
#include "rules/game.hpp"
#include "scene/piece_catalogue.hpp"
#include "scene/scene_values.hpp"

namespace tessera::testing {
namespace {

using Board = std::vector<std::string>;

const rules::Rules& GameRules() {
    static const auto rules = scene::MakeRules(scene::PieceCatalogue(), 8, 8, scene::SceneValues{}.palette.count);
    return *rules;
}

bool Fits(const Board& board, const Json& cells, int row, int col) {
    const int r0 = cells[0][0].get<int>(), c0 = cells[0][1].get<int>();
    for (const Json& cell : cells) {
        const int r = row + cell[0].get<int>() - r0, c = col + cell[1].get<int>() - c0;
        if (r < 0 || c < 0 || r >= 8 || c >= 8 || board[size_t(r)][size_t(c)] != '.') return false;
    }
    return true;
}

// A drag that leaves holes (anchors a third of the cells apart first), so that the game ends soon.
std::optional<std::string> HoleyMove(const Json& state) {
    const Board board = state["board"].get<Board>();
    std::optional<std::string> fallback;
    for (int k = 0; k < 3; ++k) {
        const Json& slot = state["tray"][size_t(k)];
        if (slot["state"] != "Show") continue;
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) {
                if (!Fits(board, slot["cells"], r, c)) continue;
                const std::string drag = "drag " + std::to_string(k) + " " + std::to_string(r) + " " + std::to_string(c);
                if ((r + c) % 3 == 0) return drag;
                if (!fallback) fallback = drag;
            }
    }
    return fallback;
}

TEST(LastMoveBest, ClosingDuringTheLastCountUpKeepsTheBestWithItsRecord) {
    const std::string prefs = GameProcess::ReturningPlayerPrefs();
    int finalScore = 0;
    {
        GameProcess game(11, prefs);
        game.Send("wait 1");
        Json state = game.Dump();
        for (int moves = 0; moves < 150 && state["state"] == "Ingame"; ++moves) {
            const std::optional<std::string> move = HoleyMove(state);
            ASSERT_TRUE(move);
            game.Send(*move);
            state = game.Dump();
            if (state["state"] != "Ingame") break;
            game.Send("wait 0.4");
            state = game.Dump();
        }
        ASSERT_EQ(state["state"], "Waiting") << "the last drop has just ended the game";
        finalScore = state["score"].get<int>();
        ASSERT_LT(state["prefs"].value("best", 0), finalScore) << "the last move's points are still counting up";
        game.Send("app-pause");
        state = game.Dump();
        EXPECT_EQ(state["prefs"].value("best", 0), finalScore);
        const std::optional<rules::Replay> replay = rules::DecodeReplay(state["prefs"].value("bestreplay", ""));
        ASSERT_TRUE(replay) << "the best is stored with its game's record";
        const std::optional<rules::Game> played = rules::PlayReplay(GameRules(), *replay);
        ASSERT_TRUE(played);
        EXPECT_EQ(played->score, finalScore);
        EXPECT_TRUE(played->over);
    }
    GameProcess again(12, prefs);
    again.Send("frames 1");
    EXPECT_EQ(again.Dump()["best"], finalScore) << "the next start shows the kept best";
}

}  // namespace
}  // namespace tessera::testing
