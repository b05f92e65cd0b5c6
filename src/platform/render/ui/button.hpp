// A pressable UI element: a press that starts and ends on it calls `onClick`.
#pragma once

#include <functional>

#include "platform/core/component.hpp"

namespace engine {

class Graphic;

class Button : public Component {
public:
    bool interactable = true;
    std::function<void()> onClick;
    /// The graphic that darkens while pressed (null: the Graphic on this object).
    Graphic* targetGraphic = nullptr;

    /// The pointer went down on this button and has not been released.
    bool isPressed() const { return pressed_; }

    ~Button() override;
    void OnDisable() override { pressed_ = false; }

private:
    friend struct UiEvents;
    bool pressed_ = false;
};

}  // namespace engine
