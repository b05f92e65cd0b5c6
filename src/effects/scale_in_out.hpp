// A pulse: the object's scale breathes between (1, 1, 1) and `to`, forever, once started.
#pragma once

#include "platform/engine.hpp"

namespace tessera {

class ScaleInOut : public Component {
public:
    Vector3 to = {1.1f, 1.1f, 1};
    /// Seconds for each half of the pulse.
    float duration = 0.5f;

    void StartAnim();
    void SetActive(bool isActive) { gameObject->SetActive(isActive); }
    bool iSActive() const { return gameObject->activeSelf(); }

private:
    Routine Pulse();
};

}  // namespace tessera
