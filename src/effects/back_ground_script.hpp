// A show/hide switch for a background piece, for the scene's controls.
#pragma once

#include "platform/engine.hpp"

namespace tessera {

class BackGroundScript : public Component {
public:
    void SetActive(bool isActive) { gameObject->SetActive(isActive); }
    void Reset(bool isActive) { gameObject->SetActive(isActive); }
};

}  // namespace tessera
