// Fits the layout to the screen at start-up and again whenever the screen's size changes: the
// camera's size and height so that the whole board shows, the top bar of the UI, the area below
// the board, the UI's width/height matching on wide screens, and the background filling the view.
// The scene is laid out for a screen twice as tall as it is wide; taller and wider screens shift
// from it by set amounts, and a screen wider than a tablet shows the tablet's layout, centred.
#pragma once

#include <optional>

#include "platform/engine.hpp"

namespace tessera {

/// How much of the world the fitted camera keeps in view.
struct ScreenCtrSettings {
    /// Smallest camera size (half the visible height, world units) when fitting the board width.
    float orthographicSizeMin = 0;
    /// Extra width, in world units, kept visible beside the board (both sides together).
    float distanceEdge = 0;
};

class ScreenCtr : public Component, public ScreenCtrSettings {
public:
    /// The top bar of the UI, placed in canvas units.
    RectTransform* topRec = nullptr;
    /// The scene object that groups the area below the board (the tray).
    Transform* bottomTrans = nullptr;
    Camera* cam = nullptr;
    /// The background sprite; ScaleToFitBg makes it cover the view.
    GameObject* BG = nullptr;
    /// Board rows and columns, copied from the board at start-up; only the columns matter.
    int myR = 0;
    int myC = 0;
    /// Height over width the scene is laid out for; set to 2 by FixMultiScreen.
    float defaultScreen = 2;
    /// Height over width of this screen; set by FixMultiScreen.
    float currentScreen = 2;
    /// The UI's scaler, whose width/height match wide screens change.
    CanvasScaler* cs = nullptr;

    /// Takes the board's size, then FixMultiScreen and ScaleToFitBg.
    void Fix(int row, int col);
    /// Camera and layout by the screen's height/width ratio, from the scene's own layout each time,
    /// so that it may run again after a resize.
    void FixMultiScreen();
    /// Scales the background to cover exactly what the camera shows.
    void ScaleToFitBg();

    // Layout animations the game keeps hooks for; the layout does not move during play.
    void StartAnim() {}
    void StartNoAnim() {}
    void HideGrid() {}
    void ShowGrid() {}

private:
    // What the scene set before the first fit: a screen of the reference ratio keeps it, and
    // every later fit starts from it.
    struct SceneLayout {
        float cameraSize;
        Vector3 cameraPosition;
        Vector3 bgLocalPosition;
        Vector3 bottomPosition;
        Vector2 topPosition;
        float match;
    };
    std::optional<SceneLayout> sceneLayout_;
    void KeepOrRestoreSceneLayout();

    // The camera size at which myC columns plus distanceEdge fill the width.
    void FitBoardWidth();
    void TallerThanReference(float ratio);
    void BetweenWideAndReference(float ratio);
    void WiderThanWide(float ratio);
    void WiderThanTablet();
};

}  // namespace tessera
