// Stretches its object's sprite to what the main camera shows, across, up or both, once at
// creation (after the layout has fitted the camera).
#pragma once

#include "platform/engine.hpp"

namespace tessera {

class FitCamera : public Component {
public:
    /// Stretch to the view's width (scene value).
    bool setFitX = false;
    /// Stretch to the view's height (scene value).
    bool setFitY = false;

    void Awake() override;
};

}  // namespace tessera
