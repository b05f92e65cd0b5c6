// Each call of the board side, passed on to the flow component that answers it.
#include "flow/flow_relay.hpp"

#include "flow/lost_script.hpp"
#include "flow/main_audio.hpp"
#include "flow/pause_script.hpp"
#include "flow/tutorial.hpp"
#include "game/main_canvas.hpp"
#include "game/main_obj_control.hpp"

namespace tessera {
namespace {
// Looked up on every call and dereferenced unchecked, so the canvas and its panel must be
// registered before the board side calls.
LostScript& GameOverPanel() { return *MainCanvas::Main()->lostScript; }
PauseScript& PausePanel() { return *MainCanvas::Main()->pauseScript; }
Tutorial* TheTutorial() { return MainObjControl::Instant()->tutorial; }
}  // namespace

void FlowRelay::PlaySound(TypeAudio type) {
    if (MainAudio* audio = MainAudio::Main()) audio->PlaySound(type);
}

// `true` takes the long entrance: 1 s, the graying, then 2.8 s more before the panel fades in.
void FlowRelay::GameOver() { GameOverPanel().GameOver(true); }

void FlowRelay::PauseGame() { PausePanel().PauseGame(); }

void FlowRelay::ClosePauseIfShown() { PausePanel().CheckClosePause(); }

void FlowRelay::TutorialStopFinger() {
    if (Tutorial* tutorial = TheTutorial()) tutorial->StopFinger();
}

void FlowRelay::TutorialStartFinger() {
    if (Tutorial* tutorial = TheTutorial()) tutorial->StartFinger();
}

void FlowRelay::TutorialNext() {
    if (Tutorial* tutorial = TheTutorial()) tutorial->Next();
}

// Must be set before `GameOver`, which reads it to pick the state; `LostScript::Reset` does not
// clear it, so it carries over into later games.
void FlowRelay::MarkGameOverPanelAuto() { GameOverPanel().isAuto = true; }

void FlowRelay::PressTryAgain() { GameOverPanel().TryAgainButton(); }

}  // namespace tessera
