// What the board and the tray ask of the game flow above them: a move's sound, the end of the
// game, the pause panel, the tutorial's finger and boards, and self-play's presses on the
// game-over panel. The flow implements it and the scene registers it with `MainObjControl`; a
// scene of the board side alone gets `StandaloneFlow`, so the tray plays on its own.
#pragma once

#include "game/type_audio.hpp"

namespace tessera {

class GameFlow {
public:
    virtual ~GameFlow() = default;

    /// Plays one of the audio player's sounds.
    virtual void PlaySound(TypeAudio type) = 0;
    /// No piece in the tray fits: the game-over panel takes over, with the board graying.
    virtual void GameOver() = 0;
    /// The score display's pause button: opens the pause panel, or closes it when shown.
    virtual void PauseGame() = 0;
    /// A tray piece was pressed: closes the pause panel if it is showing.
    virtual void ClosePauseIfShown() = 0;
    /// The tutorial's pointing finger stops (a piece was picked up) or starts again (a drop
    /// was refused).
    virtual void TutorialStopFinger() = 0;
    virtual void TutorialStartFinger() = 0;
    /// A tutorial board was solved: the tutorial moves on.
    virtual void TutorialNext() = 0;
    /// Self-play drives the game: a game over goes straight to `GameOver`.
    virtual void MarkGameOverPanelAuto() = 0;
    /// Self-play presses the game-over panel's try-again button.
    virtual void PressTryAgain() = 0;
};

/// The flow of a scene without one: silence; a game over goes to `Waiting` and at once to
/// `GameOver`, as the game-over panel would leave it; everything else does nothing, so after
/// a self-play game over the game stays over.
class StandaloneFlow : public GameFlow {
public:
    void PlaySound(TypeAudio) override {}
    void GameOver() override;
    void PauseGame() override {}
    void ClosePauseIfShown() override {}
    void TutorialStopFinger() override {}
    void TutorialStartFinger() override {}
    void TutorialNext() override {}
    void MarkGameOverPanelAuto() override {}
    void PressTryAgain() override {}

    /// The one every scene without a flow shares; it holds nothing.
    static StandaloneFlow& Shared();
};

}  // namespace tessera
