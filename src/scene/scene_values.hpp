// Every value a designer tunes, in one place: the scene's objects take their settings from here.
#pragma once

#include <string>

#include "platform/engine.hpp"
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

/// The board: its size and the pacing of clearing and graying.
struct BoardValues {
    int numberCol = 8;
    int numberRow = 8;
    /// Seconds after a drop's glide before a cleared line starts to vanish.
    float waitDelete = 0.05f;
    /// Seconds between the vanishing blocks of a cleared line, rippling outward.
    float waitPerUnit = 0.035f;
    /// Seconds between two grayed blocks at game over.
    float waitUnit = 0.02f;
    /// Seconds between two gray levels of one block at game over.
    float durationGrayStep = 0.1f;
};

/// One block (the template every block is made from).
struct BlockValues {
    /// Tint at the start and the end of the vanishing effect: the block fades as it shrinks.
    Color startColor = Color::white();
    Color endColor = Color::white().WithAlpha(0.2f);
    /// Seconds of the settling phase of a drop.
    float durationDrop = 0.08f;
    /// Scale at the end of the vanishing effect.
    float targetScale = 0.75f;
    /// Seconds of the vanishing effect.
    float durationScaleEffect = 0.1f;
};

/// The block palette: its number of colours (IDs 0 to count − 1; the saved game stores one digit).
struct PaletteValues {
    int count = 8;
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
    Vector2 size = {600, 160};
    int fontSize = 120;
    Color color = Color::white();
    /// The width the number may fill before it shrinks, its normal and its smallest scale.
    float boxSize = 560;
    float normalScale = 1;
    float minScale = 0.45f;
};

/// The score and the best score above the board, hung from the top bar: high enough to clear
/// the board on a 4:3 screen, where the board comes closest to the top.
struct ScoreDisplayValues {
    ScoreTextValues score = {{0, -215}, {640, 170}, 130, Color::white(), 600, 1, 0.45f};
    ScoreTextValues best = {{0, -85}, {480, 90}, 60, Color::Hex(0xF5C85A), 440, 1, 0.5f};
};

/// The floating points of a move that cleared lines.
struct FloatingScoreValues {
    /// Seconds after the drop before the points show: the placed blocks have landed by then.
    float delay = 0.15f;
    /// Seconds of the fade, shaped by `fade` (elapsed fraction to faded fraction): slow to
    /// start, so the number can be read, then quick.
    float duration = 0.9f;
    AnimationCurve fade = AnimationCurve::EaseInOut(0, 0, 1, 1);
    /// Height of the digits in world units.
    float characterSize = 0.75f;
    /// Drawn above the blocks and the bursts.
    int sortingOrder = 20;
    /// How far the text colour goes from the gem colour toward white.
    float lighten = 0.35f;
};

/// The burst where a block vanishes: gem chips that fall and bounce on one of two floors, a ring
/// and a soft glow.
struct BurstValues {
    /// Seconds a burst stays out before it is idle again.
    float durationDeactive = 1.2f;
    /// Bursts made ahead at start-up: two full lines' worth.
    int preload = 16;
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

/// Ad unit ids and the test switch (test mode serves the ad layer's sample units).
struct AdsValues {
    bool testMode = false;
    std::string bannerID = "tessera-banner-main";
    std::string fullID = "tessera-interstitial-main";
};

struct SceneValues {
    CameraValues camera;
    BoardValues board;
    BlockValues block;
    PaletteValues palette;
    CanvasValues canvas;
    ScoreDisplayValues scoreDisplay;
    FloatingScoreValues floatingScore;
    BurstValues burst;
    AdsValues ads;
    TrayValues tray;
    FeedbackValues feedback;
    PanelsValues panels;
    TutorialValues tutorial;
    LeaderboardValues leaderboard;
};

/// The values the game ships with.
inline const SceneValues& Values() {
    static const SceneValues values;
    return values;
}

}  // namespace tessera::scene
