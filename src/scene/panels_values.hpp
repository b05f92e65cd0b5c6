// Scene values of the panels, buttons, fades, animators and the background.
#pragma once

#include <vector>

#include "effects/bg_quad_mesh.hpp"
#include "effects/data_source.hpp"
#include "flow/exit_panel.hpp"
#include "flow/fader_control.hpp"
#include "flow/lost_script.hpp"
#include "flow/pause_script.hpp"
#include "platform/engine.hpp"

namespace tessera::scene {

/// The gradient behind the board: its colours and band, and the quad that carries it.
struct BackgroundValues : BgQuadMeshSettings {
    /// How much beyond the camera's view the quad reaches on each axis, so that no edge shows
    /// while the layout settles.
    float overscan = 1.05f;
    /// Below every other world drawing.
    int sortingLayer = -100;
};

/// The full-screen fade of the restart and the panel fades. The cover takes the background's
/// darkest tone (its alpha is animated).
struct FaderValues : FaderControlSettings {
    /// The fade's own canvas draws over every panel.
    int sortingOrder = 100;
};

/// The colour sets the game ships in its "Data/Data" asset: the calm blue night of the board.
inline std::vector<UnitListColor> ShippedColorSets() {
    UnitListColor calm;
    calm.left0 = Color::Hex(0x263060);
    calm.left1 = Color::Hex(0x263060);
    calm.left23 = Color::Hex(0x161c36);
    calm.left67 = Color::Hex(0x161c36);
    calm.lineSide = Color::Hex(0x2e3866);
    calm.lineCenter = Color::Hex(0x3b4680);
    calm.player = Color::Hex(0xF5C85A);
    calm.playerCenter = Color::Hex(0xFFE3A0);
    calm.star = Color::Hex(0xFFD45C);
    calm.left = Color::Hex(0x1b2242);
    calm.front = Color::Hex(0x141a33);
    calm.top = Color::Hex(0x2a3460);
    calm.center0 = Color::Hex(0x1d2547);
    calm.center23 = Color::Hex(0x121729);
    calm.bottom = Color::Hex(0x0e0f24);
    return {calm};
}

/// The pause button and its panel: a pill that slides out to the right of the button, holding
/// the sound switch and the restart. Positions are canvas units from the left edge of the screen
/// at the height of the pause button, which hangs from the top left corner.
struct PausePanelValues : PauseScriptSettings {
    float buttonX = 100;
    float buttonY = -100;
    float buttonSize = 120;
    /// The pill (closed, its right end rests at the screen's edge) and its colours.
    Vector2 slideSize = {480, 116};
    float slideRadius = 58;
    Color slideTop = Color::Hex(0x3a4888);
    Color slideBottom = Color::Hex(0x222b55);
    /// The colour of the pill's soft shadow.
    Color shadow = Color::Hex(0x05060f).WithAlpha(0.45f);
    /// The size of the two buttons in the pill.
    float smallButtonSize = 104;
};

/// The game-over panel, laid out from the screen's centre in canvas units.
struct GameOverPanelValues : LostScriptSettings {
    /// The veil over the board while the panel shows.
    Color veil = Color::Hex(0x070814).WithAlpha(0.78f);
    Vector2 titlePosition = {0, 640};
    /// Kept free between the panel and the screen's edges when a short screen moves or shrinks it.
    float screenMargin = 24;
    /// The score box (drawn at full size, shown at 0.86), its caption and number.
    Vector2 scorePanePosition = {0, 270};
    Vector2 scorePaneSize = {820, 480};
    float paneRadius = 56;
    Color paneTop = Color::Hex(0x34417c);
    Color paneBottom = Color::Hex(0x1d2550);
    const char* scoreCaption = "SCORE";
    int captionSize = 60;
    Color captionColor = Color::Hex(0x9aa6d8);
    float captionY = 150;
    int scoreSize = 230;
    /// The number's room inside the box, clear of its rounded corners; a long number is set
    /// smaller to stay in it.
    float scoreWidth = 700;
    float scoreY = -40;
    /// The best-score box, drawn at 1 / 0.45 of its shown size, and the cup left of its number.
    Vector2 bestPanelPosition = {0, -70};
    Vector2 bestPanelSize = {1240, 270};
    float bestRadius = 135;
    Color bestTop = Color::Hex(0x2a3566);
    Color bestBottom = Color::Hex(0x1b2247);
    int bestSize = 170;
    /// The number's room, in the box's units: with the cup beside the widest number, both stay
    /// inside the box.
    float bestWidth = 740;
    Color bestColor = Color::Hex(0xF5C85A);
    float cupSize = 92;
    /// The new-best mark on the score box's top right corner.
    Vector2 newBestPosition = {330, 470};
    float newBestSize = 200;
    /// Try again, large, and the row of rate, sound, share and the leaderboard below it (the
    /// gap is between the centres of neighbours).
    Vector2 playPosition = {0, -360};
    float playSize = 230;
    Color playColor = Color::Hex(0x34C46E);
    float rowY = -610;
    float rowGap = 230;
    float rowButtonSize = 150;
};

/// The exit panel: a small card in the middle of the screen.
struct ExitPanelValues : ExitSettings {
    Vector2 size = {760, 200};
    const char* text = "Press back again to quit";
    int fontSize = 52;
};

struct GamePanelsValues {
    /// The pill's open x; its soft shadow, a little lower, follows it there unevenly, so the slide
    /// reads as depth. The two buttons start under the pause button and open to their places in
    /// the pill; the options gear starts there too and opens below the pause button.
    PausePanelValues pause = {{
        .targetSlide = 467,
        .posButtonSound = 100,
        .posButtonRestart = 100,
        .targetButtonSound = 260,
        .targetButtonRestart = 390,
        .posButtonOptions = {100, 0},
        .targetButtonOptions = {100, -150},
        .fixSlide2 = 467,
        .slide2Pos = {0, -8},
    }};
    /// The cup keeps a little gap from the best score.
    GameOverPanelValues gameOver = {{.bonusCup = 14}};
    ExitPanelValues exit;
};

struct PanelsValues {
    /// A deep blue-violet at the top settling into near black at the bottom, so the gems stand out
    /// and the tray area reads calm; the band is wide, so the change of colour is slow and no edge
    /// shows.
    BackgroundValues background = {{.color0 = Color::Hex(0x263060), .color1 = Color::Hex(0x0e0f24), .f = 0.42f}};
    /// Panel fades are a little quicker than each half of the full-screen fade.
    FaderValues fader = {{.durationSwich = 0.25f}};
    std::vector<UnitListColor> colorSets = ShippedColorSets();
    GamePanelsValues gamePanels;
};

}  // namespace tessera::scene
