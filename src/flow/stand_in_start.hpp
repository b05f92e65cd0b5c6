// Starts a game when the scene starts, standing in for the start-up sequence until that lands:
// the board side is prepared in the order start-up prepares it, the score display is shown and
// reset, and the first set is dealt `firstDealDelay` seconds later. The start-up sequence replaces
// this component as a whole.
#pragma once

#include "platform/engine.hpp"

namespace tessera {

class StandInStart : public Component {
public:
    /// Seconds from the scene's start to the first deal.
    float firstDealDelay = 0.7f;

    void Start() override;

private:
    Routine DealFirstSet();
};

}  // namespace tessera
