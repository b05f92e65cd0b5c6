// The registry of the board-side components: every component reaches the board, the tray, the
// drag controller and the rest through `MainObjControl::Instant()`, and the game flow above them
// through `MainObjControl::Flow()`.
#pragma once

#include "game/game_flow.hpp"
#include "platform/engine.hpp"

namespace tessera {

class BlockPool;
class TrayView;
class ColorControl;
class EffectCtr;
class PattemCreater;
class NextViewerControl;
class Grid;
class PlaneView;
class GroundView;
class CameraScript;
class ScoreCtr;
class ShowHelpCtr;
class ScreenCtr;
class Tutorial;
class ColiderCtr;
class GameStartSteps;

class MainObjControl : public Component {
public:
    ColorControl* colorControl = nullptr;
    EffectCtr* effectCtr = nullptr;
    PattemCreater* pattemCreater = nullptr;
    /// The piece factory's block pool, for the board side below it.
    BlockPool* blockPool = nullptr;
    NextViewerControl* nextViewerCtr = nullptr;
    /// The tray, for the board side below it.
    TrayView* trayView = nullptr;
    Grid* grid = nullptr;
    PlaneView* planeViewCrt = nullptr;
    GroundView* groundView = nullptr;
    CameraScript* camScript = nullptr;
    ScoreCtr* scoreCtr = nullptr;
    ShowHelpCtr* helpCtr = nullptr;
    ScreenCtr* screenCtr = nullptr;
    Tutorial* tutorial = nullptr;
    CameraScript* cam = nullptr;
    ColiderCtr* coliderCtr = nullptr;
    /// The game flow the board side calls up into; the scene sets it. None: `StandaloneFlow`.
    GameFlow* gameFlow = nullptr;
    /// The start-up's steps above the registry (`GameStart`, src/flow); the scene sets it. None:
    /// creation stores the registry and nothing is fitted or prepared.
    GameStartSteps* startSteps = nullptr;

    /// The registry, stored at creation.
    static MainObjControl* Instant() { return main; }
    static inline MainObjControl* main = nullptr;
    /// The registry's game flow, or the fall-backs when there is no registry or no flow in it.
    static GameFlow& Flow() { return main && main->gameFlow ? *main->gameFlow : StandaloneFlow::Shared(); }

    ~MainObjControl() override {
        if (main == this) main = nullptr;
    }
    /// Sets the frame rate to 60 and the time scale to 1, fits camera, layout and background to
    /// the screen, and stores itself.
    void Awake() override;
    /// Fits camera, layout and background to the screen's new size.
    void OnScreenResize() override;
    /// Prepares the board side for the game, in this order: the empty board, the tray's working
    /// lists, the burst pool, the tutorial, the floating scores.
    void Preload();
};

}  // namespace tessera
