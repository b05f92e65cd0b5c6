// Scene values of the first-run tutorial's guiding finger.
#pragma once

#include "flow/tutorial.hpp"

namespace tessera::scene {

/// The tutorial's settings, and the finger's drawing order.
struct TutorialValues : TutorialSettings {
    /// Drawn over the board, the tray and the floating scores.
    int sortingOrder = 30;
};

}  // namespace tessera::scene
