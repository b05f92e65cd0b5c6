// The first button also gives the headless script its way to find buttons by name.
#include "button.hpp"

#include "platform/core/script_hooks.hpp"
#include "ui_events.hpp"

namespace engine {

Button::~Button() { UiEvents::Forget(this); }

void Button::Awake() {
    if (!ScriptHooks::buttonScreenPoint) UiEvents::InstallScriptHooks();
}

}  // namespace engine
