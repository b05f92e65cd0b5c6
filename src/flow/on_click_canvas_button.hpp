// The press feedback of a UI button: a press that lands on it shrinks it a little, fires its
// actions, and grows it back, all in real time. It sits on the same object as the engine's
// `engine::Button`, whose click it takes over; presses during the animation are dropped, so one
// press fires its actions once.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine.hpp"

namespace tessera {

/// The press animation's depth and timing, and what the button resets and plays.
struct OnClickCanvasButtonSettings {
    /// The pressed scale.
    Vector3 scaleZoom = {0.9f, 0.9f, 1};
    /// Real seconds to shrink to `scaleZoom`, and to grow back to (1, 1, 1).
    float timeZoomOut = 0.05f;
    float timeZoomIn = 0.1f;
    /// Back to scale (1, 1, 1) whenever the button becomes active.
    bool resetScale = true;
    /// Plays the click sound on the audio player when the actions fire (silent without one).
    bool playSound = true;
    /// Resets the button when the application goes to the background or comes back.
    bool resetScalePause = true;
};

class OnClickCanvasButton : public Component, public OnClickCanvasButtonSettings {
public:
    /// What the button does, in order (bound by the scene).
    std::vector<std::function<void()>> onClick;
    /// A press animation is running.
    bool running = false;

    /// Routes the engine button's click on this object to `OnClick`.
    void Awake() override;
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;

    /// A press and release on the button: starts the animation unless one is running.
    void OnClick();
    /// Ends a running animation where it is, leaving the scale as it is.
    void StopAllIE();

private:
    Routine ButtonClick();
    void Fire();
};

}  // namespace tessera
