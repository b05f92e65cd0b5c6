// The collect sounds climb with a streak of clearing drops within one game; a new game's first
// clear starts the climb from its first step again.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "e2e/game_process.hpp"

namespace tessera::testing {
namespace {

using Board = std::vector<std::string>;
using Names = std::vector<std::string>;

// The board after the piece `cells` is put with its first cell on (row, col), and the lines it
// completes; none when it does not fit.
std::optional<std::pair<Board, int>> Put(Board board, const Json& cells, int row, int col) {
    const int r0 = cells[0][0].get<int>(), c0 = cells[0][1].get<int>();
    for (const Json& cell : cells) {
        const int r = row + cell[0].get<int>() - r0, c = col + cell[1].get<int>() - c0;
        if (r < 0 || c < 0 || r >= 8 || c >= 8 || board[size_t(r)][size_t(c)] != '.') return std::nullopt;
        board[size_t(r)][size_t(c)] = '#';
    }
    int lines = 0;
    for (int i = 0; i < 8; ++i) {
        bool row = true, column = true;
        for (int j = 0; j < 8; ++j) {
            row = row && board[size_t(i)][size_t(j)] != '.';
            column = column && board[size_t(j)][size_t(i)] != '.';
        }
        lines += row + column;
    }
    return std::pair{board, lines};
}

// The drag that clears the most lines, else the one that fills a single row or column the most.
std::string GreedyMove(const Json& state) {
    const Board board = state["board"].get<Board>();
    std::string best;
    int bestValue = -1;
    for (int k = 0; k < 3; ++k) {
        const Json& slot = state["tray"][size_t(k)];
        if (slot["state"] != "Show") continue;
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) {
                const auto put = Put(board, slot["cells"], r, c);
                if (!put) continue;
                int fullest = 0;
                for (int i = 0; i < 8; ++i) {
                    int inRow = 0, inColumn = 0;
                    for (int j = 0; j < 8; ++j) {
                        inRow += put->first[size_t(i)][size_t(j)] != '.';
                        inColumn += put->first[size_t(j)][size_t(i)] != '.';
                    }
                    fullest = std::max({fullest, inRow, inColumn});
                }
                const int value = put->second * 100 + fullest;
                if (value > bestValue) {
                    bestValue = value;
                    best = "drag " + std::to_string(k) + " " + std::to_string(r) + " " + std::to_string(c);
                }
            }
    }
    return best;
}

bool IsCollect(const std::string& sound) { return sound.rfind("SounCollect", 0) == 0; }

// Plays greedy drops until one clears a line, at most `drops` of them; the collect sound of
// that drop, or none.
std::optional<std::string> PlayToAClear(GameProcess& game, int drops) {
    Json state = game.Dump();
    for (int drop = 0; drop < drops && state["state"] == "Ingame"; ++drop) {
        const std::string move = GreedyMove(state);
        if (move.empty()) return std::nullopt;
        game.Send(move);
        game.Send("wait 0.4");
        state = game.Dump();
        for (const std::string& sound : state["sounds"].get<Names>())
            if (IsCollect(sound)) return sound;
    }
    return std::nullopt;
}

TEST(Streak, ANewGamesFirstClearSoundsTheStreaksFirstStep) {
    GameProcess game(4);
    game.Send("wait 1");
    const std::optional<std::string> first = PlayToAClear(game, 40);
    ASSERT_TRUE(first) << "the first game clears a line";
    EXPECT_EQ(*first, "SounCollect2");

    game.Send("click pause");
    game.Send("wait 0.6");
    game.Send("click restart");
    game.Send("wait 3");
    ASSERT_EQ(game.Dump()["count"], 1) << "a new game has been dealt";
    // Within five drops, before the old game's misses alone could have ended its streak.
    const std::optional<std::string> again = PlayToAClear(game, 5);
    ASSERT_TRUE(again) << "the seed's second game clears a line in five drops";
    EXPECT_EQ(*again, "SounCollect2") << "the first game's streak must not go on in the second";
}

}  // namespace
}  // namespace tessera::testing
