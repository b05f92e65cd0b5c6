// The steps of the start-up sequence and of each new game's start that reach the folders above
// the registries: the board side fitted to the screen and prepared, the panels prepared, a new
// game reset, filled from the saved game and dealt. The registries keep the sequence's names and
// order and call these; `GameStart` (src/flow) is the game's, and the scene points both
// registries at it. A registry without it (a scene of one part of the game) starts nothing.
#pragma once

namespace tessera {

class MainCanvas;
class MainObjControl;

class GameStartSteps {
public:
    virtual ~GameStartSteps() = default;

    /// The board's size copied into the screen layout, then the layout and the background fitted
    /// to the screen.
    virtual void FitToScreen(MainObjControl& registry) = 0;
    /// The board side prepared, in this order: the empty board, the tray's working lists, the
    /// burst pool, the tutorial, the floating scores.
    virtual void PreloadBoardSide(MainObjControl& registry) = 0;
    /// Every component prepared once: state Ingame, the play type, the board side, the tutorial's
    /// first board in tutorial play, the score display, the panels.
    virtual void Preload(MainCanvas& canvas) = 0;
    /// The play type from "timeplay" and the canvas's `offerTutorial`.
    virtual void CheckPreloadTutorial(MainCanvas& canvas) = 0;
    /// A new game on the board and tray as they are, up to its fill (`MainCanvas::EffectGrid`).
    virtual void Reset(MainCanvas& canvas, bool isIngame) = 0;
    /// A normal game's board made new, then the saved game restored if one is kept: true when it
    /// came back, false when the new game waits for its first deal.
    virtual bool NewGameFromSave() = 0;
    /// The new game's first three pieces.
    virtual void DealFirstSet() = 0;
};

}  // namespace tessera
