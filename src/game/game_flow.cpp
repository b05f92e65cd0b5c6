// The fall-backs of a scene without a game flow.
#include "game/game_flow.hpp"

#include "game/main_state.hpp"

namespace tessera {

void StandaloneFlow::GameOver() {
    MainState::SetState(MainState::State::Waiting);
    MainState::SetState(MainState::State::GameOver);
}

StandaloneFlow& StandaloneFlow::Shared() {
    static StandaloneFlow shared;
    return shared;
}

}  // namespace tessera
