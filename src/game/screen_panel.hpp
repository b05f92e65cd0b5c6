// A screen laid over the game that the start-up prepares once and every new game puts back to
// its idle look: the game-over and pause panels, the leaderboard. `MainCanvas` reaches them
// through this, so the start of a game needs nothing from the folders above it.
#pragma once

namespace tessera {

class ScreenPanel {
public:
    virtual ~ScreenPanel() = default;

    /// Once, in the start-up sequence.
    virtual void Preload() = 0;
    /// At the start of every game, the first one included.
    virtual void Reset() = 0;
};

}  // namespace tessera
