// Puts the game in a phase the way the game itself reaches it, step by step through MainState's
// one door, for tests that start in the middle of a game's life.
#pragma once

#include <initializer_list>

#include "game/main_state.hpp"

namespace tessera::testing {

/// From a fresh start to `to` (any phase but `Pause`, which the game never enters).
inline void WalkTo(MainState::State to) {
    using S = MainState::State;
    MainState::Restart();
    const auto walk = [](std::initializer_list<S> steps) {
        for (S step : steps) MainState::SetState(step);
    };
    switch (to) {
        case S::Home:
        case S::Pause: break;
        case S::Exit: walk({S::Exit}); break;
        case S::Ingame: walk({S::Ingame}); break;
        case S::Waiting: walk({S::Ingame, S::Waiting}); break;
        case S::GameOver: walk({S::Ingame, S::Waiting, S::GameOver}); break;
        case S::LeaderBorad: walk({S::Ingame, S::Waiting, S::GameOver, S::LeaderBorad}); break;
    }
}

}  // namespace tessera::testing
