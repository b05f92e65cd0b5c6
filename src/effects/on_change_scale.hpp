// A bump: `OnChange` swells the object by `f` and brings it back, as a score does when it changes.
#pragma once

#include "platform/engine.hpp"

namespace tessera {

/// How long the bump takes and how big it gets.
struct OnChangeScaleSettings {
    /// Seconds for each half of the bump.
    float duration = 0.1f;
    /// How much bigger the object gets.
    float f = 1.2f;
};

class OnChangeScale : public Component, public OnChangeScaleSettings {
public:
    Vector3 to;
    Vector3 from;
    Coroutine scale;
    bool running = false;

    void Awake() override;
    void OnEnable() override { transform()->localScale = from; }
    /// Restarts the bump.
    void OnChange();

private:
    Routine Bump();
};

}  // namespace tessera
