// Opening, closing and the switches of the options panel.
#include "flow/options_panel.hpp"

#include "flow/fader_control.hpp"
#include "game/main_canvas.hpp"

namespace tessera {

void OptionsPanel::Open() {
    if (isOpen) return;
    isOpen = true;
    // Pictures are set before the card is activated, so it appears with the options as they stand.
    ShowSwitches();
    gameObject->SetActive(true);
    MainCanvas::Main()->faderScript->FadeInPanel(group, {});
}

void OptionsPanel::Close() {
    if (!isOpen) return;
    // Cleared before the fade-out has run, so an Open during it is accepted.
    isOpen = false;
    MainCanvas::Main()->faderScript->FadeOutPanel(group, {});
}

void OptionsPanel::Toggle(Option option) {
    // The new value is set first, because ShowSwitches reads it back to choose the pictures.
    Options::Set(option, !Options::On(option));
    ShowSwitches();
    if (onChanged) onChanged(option);
}

void OptionsPanel::ShowSwitches() {
    for (size_t i = 0; i < switches.size(); ++i)
        if (switches[i]) switches[i]->sprite = Options::On(Options::kAll[i]) ? switchOn : switchOff;
}

void OptionsPanel::Reset() {
    isOpen = false;
    group->alpha = 1;
    gameObject->SetActive(false);
}

}  // namespace tessera
