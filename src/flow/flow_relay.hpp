// The game flow as the board and the tray reach it: each call goes on to the audio player, the
// game-over panel, the pause panel or the tutorial, found through the registries at the time of
// the call. The scene puts one beside `MainObjControl` and registers it there.
#pragma once

#include "game/game_flow.hpp"
#include "platform/engine.hpp"

namespace tessera {

class FlowRelay : public Component, public GameFlow {
public:
    /// Silent while there is no audio player.
    void PlaySound(TypeAudio type) override;
    /// The game-over panel's entrance, the board graying.
    void GameOver() override;
    void PauseGame() override;
    void ClosePauseIfShown() override;
    /// The tutorial's calls do nothing in a scene without the tutorial.
    void TutorialStopFinger() override;
    void TutorialStartFinger() override;
    void TutorialNext() override;
    void MarkGameOverPanelAuto() override;
    void PressTryAgain() override;
};

}  // namespace tessera
