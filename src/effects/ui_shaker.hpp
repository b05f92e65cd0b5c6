// A wobble that repeats while its object is active: a turn out to one side, across to the other
// and back, then a pause — the nudge that draws the eye to a button.
#pragma once

#include "platform/engine.hpp"

namespace tessera {

/// The wobble's rhythm and its angles.
struct UIShakerSettings {
    float preDelay = 0;
    /// Seconds for one wobble.
    float duration = 0.4f;
    /// Seconds between wobbles.
    float delay = 1.5f;
    float fromAngle = -8;
    float toAngle = 8;
};

class UIShaker : public Component, public UIShakerSettings {
public:
    float preDelayOrigin = 0, durationOrigin = 0, delayOrigin = 0, fromAngleOrigin = 0, toAngleOrigin = 0;
    bool running = true;

    void Start() override;
    void OnEnable() override;

    void Reset();
    void Pause() { running = false; }
    void Resume() { running = true; }
    void ShakeVibrate(float newDuration, float newFromAngle, float newToAngle);

private:
    Routine Wobble();
    Routine Leg(float from, float to, float seconds);
};

}  // namespace tessera
