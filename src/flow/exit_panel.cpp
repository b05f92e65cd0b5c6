// The exit panel's timed stay.
#include "flow/exit_panel.hpp"

#include "game/main_state.hpp"

namespace tessera {

void Exit::StartWait(bool isHome) {
    SetActive(true);
    StartCoroutine(Wait(isHome));
}

void Exit::SetActive(bool isActive) { gameObject->SetActive(isActive); }

Routine Exit::Wait(bool isHome) {
    MainState::SetState(MainState::State::Exit);
    co_await WaitForSeconds(duration);
    MainState::SetState(isHome ? MainState::State::Home : MainState::State::GameOver);
    // Hiding comes last because it deactivates the object this routine was started on; by then the
    // state has already left Exit.
    SetActive(false);
}

}  // namespace tessera
