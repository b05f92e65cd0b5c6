// The back key (Escape, or Android's back), read every frame and acted on by the game's state:
// quit from home, pause or resume in play, try again on the game-over panel.
#pragma once

#include "platform/engine.hpp"

namespace tessera {

class ListenBackButton : public Component {
public:
    /// Game time of the last press acted on; −1 before the first.
    float time = -1;
    /// Seconds after an accepted press during which another is ignored.
    static constexpr float kRepeatGap = 0.2f;

    void Update() override;
    /// It answers the back key only.
    bool Animating() const override { return false; }

    void HomeBack();
    void IngameBack();
    void GameOverBack();
};

}  // namespace tessera
