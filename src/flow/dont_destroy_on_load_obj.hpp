// Marks its object to outlive a change of scene.
#pragma once

#include "platform/engine.hpp"

namespace tessera {

class DontDestroyOnLoadObj : public Component {
public:
    void Awake() override { gameObject->persistent = true; }
};

}  // namespace tessera
