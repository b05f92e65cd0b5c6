// Scene values of the first-run tutorial's guiding finger.
#pragma once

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
    /// Drawn over the board, the tray and the floating scores.
    int sortingOrder = 30;
};

}  // namespace tessera::scene
