// The values the scene gives its objects: where the shipped game differs from the components'
// defaults, and the values of its other objects (README.md).
#pragma once

#include "board/cube_unit.hpp"
#include "board/effect_ctr.hpp"
#include "board/grid.hpp"
#include "board/in_game_script.hpp"
#include "board/score_ctr.hpp"
#include "flow/ads_crt.hpp"
#include "platform/engine.hpp"
#include "rules/shipped_board.hpp"
#include "scene/feedback_values.hpp"
#include "scene/leaderboard_values.hpp"
#include "scene/panels_values.hpp"
#include "scene/tray_values.hpp"
#include "scene/tutorial_values.hpp"

namespace tessera::scene {

/// The camera: half the visible height in world units and the clear colour behind everything.
/// Size and position are the layout for a screen twice as tall as wide (the board's width plus
/// a thin margin, the board a little above the middle); other screens are fitted at start-up.
struct CameraValues {
    float orthographicSize = 8.6f;
    Vector3 position = {3.5f, 2.0f, -20.0f};
    Color background = Color::Hex(0x141a2e);
};

/// The block palette: its number of colours (IDs 0 to count − 1; the saved game stores one digit).
struct PaletteValues {
    int count = rules::kPaletteColours;
};

/// The UI canvas: the layout is designed at this size and scaled to the screen.
struct CanvasValues {
    Vector2 referenceResolution = {1080, 2160};
    /// 0 fits the width, 1 the height; screens wider than 16:9 lean toward the height at start-up.
    float matchWidthOrHeight = 0;
};

/// One number of the score display, in canvas units, hung from the top centre of the screen.
struct ScoreTextValues {
    Vector2 anchoredPosition;
    Vector2 size;
    int fontSize = 0;
    Color color = Color::white();
};

/// The score and the best score above the board, hung from the top bar: high enough to clear
/// the board on a 4:3 screen, where the board comes closest to the top.
struct ScoreDisplayValues : InGameScriptSettings {
    ScoreTextValues score = {.anchoredPosition = {0, -215}, .size = {640, 170}, .fontSize = 130};
    ScoreTextValues best = {
        .anchoredPosition = {0, -85}, .size = {480, 90}, .fontSize = 60, .color = Color::Hex(0xF5C85A)};
};

/// The floating points of a move that cleared lines: the component's timing, and the texts.
struct FloatingScoreValues : ScoreCtrSettings {
    /// Height of the digits in world units.
    float characterSize = 0.75f;
    /// Drawn above the blocks and the bursts.
    int sortingOrder = 20;
    /// How far the text colour goes from the gem colour toward white.
    float lighten = 0.35f;
};

/// The burst where a block vanishes: gem chips that fall and bounce on one of two floors, a ring
/// and a soft glow.
struct BurstValues : EffectCtrSettings {
    int chips = 7;
    float chipSpeedMin = 2.0f, chipSpeedMax = 4.2f;
    float chipSizeMin = 0.1f, chipSizeMax = 0.2f;
    float chipLifetimeMin = 0.45f, chipLifetimeMax = 0.8f;
    float gravity = 0.55f;
    float ringSize = 0.9f;
    float ringLifetime = 0.28f;
    int glows = 4;
    float glowSize = 0.5f;
    float glowLifetime = 0.35f;
    /// The two floors chips bounce on (layer 8 for every fifth burst, layer 9 for the others):
    /// world y of their top edges, just below the board and a little lower.
    float floorA = -0.55f;
    float floorB = -1.6f;
    int sortingOrder = 10;
};

struct SceneValues {
    CameraValues camera;
    /// The board, eight by eight. A cleared line starts to vanish just after the drop's glide and
    /// ripples outward; at game over the blocks gray one after another.
    GridSettings board = {.numberCol = rules::kBoardCols,
                          .numberRow = rules::kBoardRows,
                          .waitDelete = 0.05f,
                          .waitPerUnit = 0.035f,
                          .waitUnit = 0.02f};
    /// The template every block is made from: a quick settle, and a block that fades as it shrinks.
    CubeUnitSettings block = {.endColor = Color::white().WithAlpha(0.2f), .durationDrop = 0.08f};
    PaletteValues palette;
    CanvasValues canvas;
    ScoreDisplayValues scoreDisplay = {{.scoreTextMinScale = 0.45f, .boxScoreSize = 600, .boxBestSize = 440}};
    /// The points show once the placed blocks have landed; their fade is slow to start, so the
    /// number can be read, then quick.
    FloatingScoreValues floatingScore = {
        {.ac = AnimationCurve::EaseInOut(0, 0, 1, 1), .delay = 0.15f, .duration = 0.9f}};
    /// Bursts stay out a little longer than their chips live; two full lines' worth are made ahead.
    BurstValues burst = {{.durationDeactive = 1.2f, .preload = 16}};
    /// Ad unit ids; test mode, off, would serve the ad layer's sample units.
    AdsCrtSettings ads = {.bannerID = "tessera-banner-main", .fullID = "tessera-interstitial-main"};
    TrayValues tray;
    FeedbackValues feedback;
    PanelsValues panels;
    /// The tutorial's boards grow in with a quick rise that overshoots by 10 % and settles.
    TutorialValues tutorial = {
        {.popInCurve = {
             {.time = 0, .value = 0, .outTangent = 2.6f}, {.time = 0.65f, .value = 1.1f}, {.time = 1, .value = 1}}}};
    LeaderboardValues leaderboard;
};

/// The values the game ships with.
inline const SceneValues& Values() {
    static const SceneValues values;
    return values;
}

}  // namespace tessera::scene
