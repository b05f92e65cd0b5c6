// Playing a game through the binary to its game over, and pressing its buttons, for the
// end-to-end tests that go on from there.
#pragma once

#include <string>
#include <vector>

#include "e2e/game_process.hpp"

namespace tessera::testing {

using Names = std::vector<std::string>;

// Drops each tray piece on the first cell of a sparse pattern where it fits, falling back to any
// cell, so that the board fills with holes and the game ends within a few dozen moves.
inline bool PlayToGameOver(GameProcess& game) {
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
inline void Click(GameProcess& game, const std::string& name) {
    game.Send("click " + name);
    game.Send("wait 0.1");
}

}  // namespace tessera::testing
