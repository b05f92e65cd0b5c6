// Scene values of the first-run tutorial's guiding finger.
#pragma once

#include "platform/engine.hpp"

namespace tessera::scene {

struct TutorialValues {
    /// Seconds of the finger's drag from the tray to the gap, and of its way back.
    float durationMoveUp = 0.9f;
    float durationMoveDown = 0.5f;
    /// Seconds of a press and of a release.
    float durationScale = 0.15f;
    /// Seconds of the short approach to the piece before each press.
    float durationMoveShort = 0.25f;
    /// Seconds the finger holds still after the approach, the press and the release.
    float durationHold = 0.1f;
    /// Seconds it rests after coming back, before the next approach.
    float durationRest = 0.3f;
    /// A new board's blocks grow in from the gap outward: seconds per block, delay per cell of
    /// distance, and the growth (a quick rise that overshoots by 10 % and settles).
    float durationPopIn = 0.25f;
    float delayPopInPerCell = 0.03f;
    AnimationCurve popInCurve = {{0, 0, 0, 2.6f}, {0.65f, 1.1f, 0, 0}, {1, 1, 0, 0}};
    /// Drawn over the board, the tray and the floating scores.
    int sortingOrder = 30;
};

}  // namespace tessera::scene
