// Pointer bookkeeping: a press and a release in the same frame both show, so a quick tap is seen.
#include "input.hpp"

namespace engine {

void Input::PointerDown(Vector2 screen) {
    mousePosition = screen;
    held_ = true;
    pressed_ = true;
}

void Input::PointerMove(Vector2 screen) { mousePosition = screen; }

void Input::PointerUp(Vector2 screen) {
    mousePosition = screen;
    if (!held_) return;
    held_ = false;
    released_ = true;
}

// A lost pointer lets go of what it held without acting where it was: a held piece goes home and
// a pressed button does not click.
void Input::PointerCancel() {
    if (!held_) return;
    held_ = false;
    lost_ = true;
}

void Input::EndFrame() {
    pressed_ = released_ = lost_ = false;
    backKeyDown = false;
    scrollWheel = 0;
    inputString.clear();
    editKey = EditKey::None;
}

void Input::Reset() {
    EndFrame();
    held_ = false;
    mousePosition = {};
    compositionString.clear();
    textInputArea = {};
}

}  // namespace engine
