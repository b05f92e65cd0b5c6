// Stretches its object's sprite to what the main camera shows, across, up or both, at creation
// and after each change of the screen's size (both after the layout has fitted the camera).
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
    void OnScreenResize() override { Awake(); }
};

}  // namespace tessera
