// A pulse: the object's scale breathes between (1, 1, 1) and `to`, forever, once started.
#pragma once

#include "platform/engine.hpp"

namespace tessera {

/// How far the pulse reaches and how long it takes.
struct ScaleInOutSettings {
    Vector3 to = {1.1f, 1.1f, 1};
    /// Seconds for each half of the pulse.
    float duration = 0.5f;
};

class ScaleInOut : public Component, public ScaleInOutSettings {
public:
    void StartAnim();
    void SetActive(bool isActive) { gameObject->SetActive(isActive); }
    bool iSActive() const { return gameObject->activeSelf(); }

private:
    Routine Pulse();
};

}  // namespace tessera
