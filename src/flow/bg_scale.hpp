// Scales its object's sprite, one world unit wide, to cover the main camera's view, when the
// scene starts and after each change of the screen's size.
#pragma once

#include "platform/engine.hpp"

namespace tessera {

class BgScale : public Component {
public:
    void Start() override;
    void OnScreenResize() override { Start(); }
};

}  // namespace tessera
