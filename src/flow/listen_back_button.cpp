// The back key's per-state actions.
#include "flow/listen_back_button.hpp"

#include "flow/lost_script.hpp"
#include "flow/options_panel.hpp"
#include "flow/pause_script.hpp"
#include "game/main_canvas.hpp"
#include "game/main_obj_control.hpp"
#include "game/main_state.hpp"
#include "pieces/piece_picker.hpp"

namespace tessera {

void ListenBackButton::Update() {
    if (!Input::backKeyDown) return;
    // Since `time` starts at −1, even a press at game time 0 passes: 0 − (−1) = 1, more than 0.2.
    if (Time::time - time <= kRepeatGap) return;
    switch (MainState::state) {
        case MainState::State::Home: HomeBack(); break;
        case MainState::State::Ingame: IngameBack(); break;
        case MainState::State::GameOver: GameOverBack(); break;
        default: break;
    }
    // Reached from `default` too, so a press during `Exit` or `Waiting` does nothing but still
    // starts the gap.
    time = Time::time;
}

void ListenBackButton::HomeBack() { engine::Application::Quit(); }

// Back closes the options card first, then puts down a piece held by keys or taps, and only then
// pauses or resumes.
void ListenBackButton::IngameBack() {
    MainCanvas* canvas = MainCanvas::Main();
    if (canvas->optionsPanel && canvas->optionsPanel->isOpen) {
        canvas->optionsPanel->Close();
        return;
    }
    if (PiecePicker* picker = MainObjControl::Instant()->piecePicker; picker && picker->Holding()) {
        picker->PutDown();
        return;
    }
    canvas->pauseScript->PauseGame();
}

void ListenBackButton::GameOverBack() { MainCanvas::Main()->lostScript->TryAgainButton(); }

}  // namespace tessera
