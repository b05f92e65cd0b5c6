// A world-space button with the swell feedback and no click action of its own, for buttons whose
// action is bound elsewhere. Not to be confused with `engine::Button`, the UI layer's pressable
// element: game code names that one with its namespace.
#pragma once

#include "flow/on_click_button.hpp"

namespace tessera {

class Button : public OnClickButton {
public:
    void ClickedButton() override {}
};

}  // namespace tessera
