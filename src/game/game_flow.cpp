// The fall-backs of a scene without a game flow.
#include "game/game_flow.hpp"

#include "game/main_state.hpp"

namespace tessera {

void StandaloneFlow::GameOver() {
    MainState::state = MainState::State::Waiting;
    MainState::state = MainState::State::GameOver;
}

StandaloneFlow& StandaloneFlow::Shared() {
    static StandaloneFlow shared;
    return shared;
}

}  // namespace tessera
