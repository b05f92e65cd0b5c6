// Holds the scene's camera for the board-side registry.
#pragma once

#include "platform/engine.hpp"

namespace tessera {

class CameraScript : public Component {
public:
    Camera* cam = nullptr;
};

}  // namespace tessera
