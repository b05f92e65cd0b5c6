// The exit panel: shown for `duration` seconds while the state is `Exit`, then the state moves
// on to `Home` (where the back key quits) or back to `GameOver`.
#pragma once

#include "platform/engine.hpp"

namespace tessera {

/// How long the exit panel stays.
struct ExitSettings {
    /// Seconds of game time the panel stays.
    float duration = 2;
};

class Exit : public Component, public ExitSettings {
public:
    /// Shows the panel and starts its wait; `isHome` picks the state it leaves for.
    void StartWait(bool isHome);
    void SetActive(bool isActive);
    void Reset(bool isActive) { SetActive(isActive); }

    Routine Wait(bool isHome);
};

}  // namespace tessera
