// The game's steps from phase to phase, and the state names for diagnostics and the state dump.
#include "game/main_state.hpp"

namespace tessera {

bool MainState::Allows(State from, State to) {
    using S = State;
    switch (to) {
        // Ingame may follow itself, so a restart in mid-game succeeds, while a request during
        // Waiting is refused.
        case S::Ingame: return from == S::Home || from == S::Ingame || from == S::GameOver;
        case S::Waiting: return from == S::Ingame;
        // GameOver is missing from its own list, so asking for it twice logs a warning and returns
        // false the second time.
        case S::GameOver: return from == S::Ingame || from == S::Waiting || from == S::LeaderBorad || from == S::Exit;
        case S::LeaderBorad: return from == S::GameOver;
        // The phase left for Exit is not remembered; whoever closes it must ask for Home or
        // GameOver.
        case S::Exit: return true;
        case S::Home: return from == S::Exit;
        case S::Pause: return false;
    }
    return false;
}

bool MainState::SetState(State newState) {
    if (!Allows(current_, newState)) {
        Log::Warn("the game does not go from ", Name(current_), " to ", Name(newState), "; it stays ", Name(current_));
        return false;
    }
    current_ = newState;
    return true;
}

// Bypasses SetState, because Allows grants Home only from Exit and would refuse it from a running
// game.
void MainState::Restart() { current_ = State::Home; }

const char* MainState::Name(State s) {
    switch (s) {
        case State::Home: return "Home";
        case State::Ingame: return "Ingame";
        case State::GameOver: return "GameOver";
        case State::Pause: return "Pause";
        case State::Waiting: return "Waiting";
        case State::Exit: return "Exit";
        case State::LeaderBorad: return "LeaderBorad";
    }
    return "Home";
}

const char* MainState::Name(TypePlay t) { return t == TypePlay::Tutorial ? "Tutorial" : "Normal"; }

}  // namespace tessera
