// The game-over and pause panels' share of the start-up and of every new game, as the one panel
// `MainCanvas` prepares and resets; both panels are found through `MainCanvas`.
#pragma once

#include "game/screen_panel.hpp"
#include "platform/engine.hpp"

namespace tessera {

class GamePanels : public Component, public ScreenPanel {
public:
    /// The game-over panel hidden, then the stored sound switch applied.
    void Preload() override;
    /// The game-over panel back to its idle layout and hidden, then the pause panel closed
    /// without animation.
    void Reset() override;
};

}  // namespace tessera
