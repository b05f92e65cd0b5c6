// The hooks' calls and their fall-backs.
#include "pieces/play_hooks.hpp"

#include "game/main_state.hpp"

namespace tessera {
namespace {
void CallIfSet(const std::function<void()>& hook) {
    // An empty std::function throws std::bad_function_call when called, so the test is what makes
    // an unset hook do nothing.
    if (hook) hook();
}
}  // namespace

void PlayHooks::PlaySound(int typeAudio) {
    if (playSound) playSound(typeAudio);
}

// An installed hook takes over completely: the early return means neither state assignment below
// runs, so the hook has to bring about the end of the game itself.
void PlayHooks::GameOver() {
    if (gameOver) {
        gameOver();
        return;
    }
    MainState::state = MainState::State::Waiting;
    MainState::state = MainState::State::GameOver;
}

void PlayHooks::ClosePauseIfShown() { CallIfSet(closePauseIfShown); }
void PlayHooks::TutorialStopFinger() { CallIfSet(tutorialStopFinger); }
void PlayHooks::TutorialStartFinger() { CallIfSet(tutorialStartFinger); }
void PlayHooks::TutorialNext() { CallIfSet(tutorialNext); }

// The hooks are static and shared by the whole program, so a callable stays installed until it is
// replaced or emptied here.
void PlayHooks::Clear() {
    playSound = nullptr;
    gameOver = nullptr;
    closePauseIfShown = nullptr;
    tutorialStopFinger = nullptr;
    tutorialStartFinger = nullptr;
    tutorialNext = nullptr;
}

}  // namespace tessera
