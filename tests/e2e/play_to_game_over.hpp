// Playing a game through the binary to its game over, and pressing its buttons, for the
// end-to-end tests that go on from there.
#pragma once

#include <string>
#include <vector>

#include "e2e/game_process.hpp"
#include "e2e/sparse_move.hpp"

namespace tessera::testing {

using Names = std::vector<std::string>;

// Plays sparse moves, so that the board fills with holes and the game ends within a few dozen
// moves.
inline bool PlayToGameOver(GameProcess& game) {
    game.Send("wait 1");
    Json state = game.Dump();
    for (int moves = 0; moves < 150 && state["state"] == "Ingame"; ++moves) {
        const std::string move = SparseMove(state);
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
