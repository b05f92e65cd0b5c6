// The game by keyboard. In play: 1, 2, 3 (or Tab) pick a tray piece, the arrows move its shadow,
// Enter or Space drops it (Escape, read with the back key, puts it down). On a panel (pause,
// options, game over, leaderboard): Tab moves the focus ring from button to button and Enter
// presses the focused one.
#pragma once

#include "platform/engine.hpp"

namespace tessera {

class KeyboardPlay : public Component {
public:
    void Update() override;
    bool Animating() const override { return false; }

    /// The board takes the keys: play is on and no panel is over it.
    static bool InPlay();

private:
    void PlayKeys();
    void PanelKeys();
};

}  // namespace tessera
