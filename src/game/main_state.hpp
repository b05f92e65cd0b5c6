// The phase the game is in and whether this is the tutorial or a normal game, process-wide.
#pragma once

#include "platform/engine.hpp"

namespace tessera {

class MainState {
public:
    enum class State { Home = 0, Ingame = 1, GameOver = 2, Pause = 3, Waiting = 4, Exit = 5, LeaderBorad = 6 };
    enum class TypePlay { Normal = 0, Tutorial = 1 };

    static inline State state = State::Home;
    static inline TypePlay typePlay = TypePlay::Normal;

    static void SetState(State newState) { state = newState; }
    static State GetState() { return state; }

    /// The enumerator's name, as the state dump shows it.
    static const char* Name(State s);
    static const char* Name(TypePlay t);
};

}  // namespace tessera
