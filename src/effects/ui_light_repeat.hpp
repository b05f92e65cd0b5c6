// A blinking light: after a first delay, the object's sprite shows for a while, hides for a
// while, and again, for as long as the object stays active after the scene starts.
#pragma once

#include "platform/engine.hpp"

namespace tessera {

/// The blink's rhythm.
struct UILightRepeatSettings {
    /// Seconds before the first showing.
    float delayStart = 0;
    /// Seconds hidden between two showings.
    float delayLoop = 1;
    /// Seconds each showing lasts.
    float liveTime = 0.3f;
};

class UILightRepeat : public Component, public UILightRepeatSettings {
public:
    /// The object's sprite renderer, found at start.
    SpriteRenderer* image = nullptr;

    void Start() override;

private:
    Routine Blink();
};

}  // namespace tessera
