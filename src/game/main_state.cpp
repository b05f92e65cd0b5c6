// State names for diagnostics and the state dump.
#include "game/main_state.hpp"

namespace tessera {

// Maps both enums to fixed text without reading the shared state.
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
    // A value outside the enumerators, such as a cast 7, matches no case and reads as Home.
    return "Home";
}

const char* MainState::Name(TypePlay t) { return t == TypePlay::Tutorial ? "Tutorial" : "Normal"; }

}  // namespace tessera
