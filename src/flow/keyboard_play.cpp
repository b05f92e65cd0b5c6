// Keys to the piece picker in play, and to the focus ring on the panels.
#include "flow/keyboard_play.hpp"

#include "flow/options_panel.hpp"
#include "flow/pause_script.hpp"
#include "game/main_canvas.hpp"
#include "game/main_obj_control.hpp"
#include "game/main_state.hpp"
#include "pieces/piece_picker.hpp"
#include "platform/render/ui/ui_events.hpp"

namespace tessera {
namespace {
constexpr Key kSlotKeys[] = {Key::Digit1, Key::Digit2, Key::Digit3};
}  // namespace

bool KeyboardPlay::InPlay() {
    const MainCanvas* canvas = MainCanvas::Main();
    const bool optionsOpen = canvas->optionsPanel && canvas->optionsPanel->isOpen;
    return MainState::state == MainState::State::Ingame && !canvas->pauseScript->isViewPause && !optionsOpen;
}

void KeyboardPlay::Update() {
    if (InPlay()) {
        UiEvents::ClearFocus();
        PlayKeys();
    } else {
        PanelKeys();
    }
}

void KeyboardPlay::PlayKeys() {
    PiecePicker* picker = MainObjControl::Instant()->piecePicker;
    if (!picker) return;
    // A piece picked by a key shows its shadow at once, at the first place it fits.
    for (int k = 0; k < 3; ++k)
        if (Input::GetKeyDown(kSlotKeys[k]) && picker->Select(k) && picker->Holding()) picker->MoveShadow(0, 0);
    if (Input::GetKeyDown(Key::Tab)) {
        picker->SelectNext();
        if (picker->Holding()) picker->MoveShadow(0, 0);
    }
    if (!picker->Holding()) return;
    if (Input::GetKeyDown(Key::Up)) picker->MoveShadow(1, 0);
    if (Input::GetKeyDown(Key::Down)) picker->MoveShadow(-1, 0);
    if (Input::GetKeyDown(Key::Left)) picker->MoveShadow(0, -1);
    if (Input::GetKeyDown(Key::Right)) picker->MoveShadow(0, 1);
    if (Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::Space)) picker->Drop();
}

void KeyboardPlay::PanelKeys() {
    const Scene* scene = Scene::Current();
    if (!scene) return;
    if (Input::GetKeyDown(Key::Tab)) UiEvents::FocusNext(*scene);
    // Enter in a field being edited is the field's own.
    if (Input::GetKeyDown(Key::Enter) && !UiEvents::EditingText()) UiEvents::PressFocused(*scene);
}

}  // namespace tessera
