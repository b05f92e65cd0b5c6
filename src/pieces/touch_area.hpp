// One touch area above a tray piece: a press on it is a press on the slot it was placed for.
#pragma once

#include "platform/engine.hpp"

namespace tessera {

class TouchArea : public Component {
public:
    /// The slot number (0 to 2) the area was last placed for; −1 before its first placement.
    int slot = -1;

    /// Hands the press to the slot's pressed handler.
    void OnMouseDown() override;
};

}  // namespace tessera
