// The game's start-up steps and each new game's start, as the registries run them (Preload, then
// Reset(false) at start-up; Reset(true) for every later game): what reaches the board, the tray,
// the tutorial, the panels and the ads.
#pragma once

#include "game/game_start_steps.hpp"

namespace tessera {

class GameStart : public GameStartSteps {
public:
    void FitToScreen(MainObjControl& registry) override;
    void PreloadBoardSide(MainObjControl& registry) override;
    void Preload(MainCanvas& canvas) override;
    void CheckPreloadTutorial(MainCanvas& canvas) override;
    void Reset(MainCanvas& canvas, bool isIngame) override;
    bool NewGameFromSave() override;
    void DealFirstSet() override;

    /// The one the scene points both registries at; it holds nothing.
    static GameStart& Shared();
};

}  // namespace tessera
