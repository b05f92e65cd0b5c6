// Scene values of the sounds, the graying at game over and the screen layout.
#pragma once

#include <array>

#include "board/color_controller.hpp"
#include "flow/main_audio.hpp"
#include "flow/screen_ctr.hpp"
#include "game/type_audio.hpp"
#include "platform/engine.hpp"
#include "platform/render/art/palette.hpp"

namespace tessera::scene {

/// The audio player: its settings, and every sound's normal volume (0 to 1), by identifier.
struct AudioValues : MainAudioSettings {
    std::array<float, kTypeAudioCount> vollume = {
        0.45f,                                   // SoundBG: under everything
        0.55f,                                   // SoundScore: a tick that repeats while the score counts, so kept soft
        0.7f,                                    // SoundClick
        0.9f,                                    // SoundLose
        0.65f,                                   // SoundStop: heard on most moves
        0.8f,  0.7f,  0.8f,  0.7f, 0.75f, 0.8f,  // SoundCollect to SoundFinishVideo
        0.85f, 0.85f, 0.85f,                     // SounCollect1 to 3: the chimes of a clearing streak
        0.8f,                                    // SounReady
        0.85f, 0.85f,                            // SounCollect4, 5
        1.0f,                                    // SoundOverBest: the moment of the game
        0.9f,  0.9f,  0.9f,                      // SoundGood, SoundExelent, SoundPerfect
    };
};

/// The layout for a screen twice as tall as wide; other screens are fitted from it at start-up.
/// The camera's own values are the scene's camera (CameraValues); the fitting's settings are the
/// screen controller's.
struct LayoutValues : ScreenCtrSettings {
    /// The top bar, hung from the top centre of the canvas (canvas units): it spans the top 278
    /// units of the reference screen, so the score display inside it keeps its own placing there.
    Vector2 topBarSize = {1080, 278};
    Vector2 topBarPosition = {0, -139};

    /// The area below the board that holds the tray (world units). The layout moves it up on
    /// wide screens, up to just above the board's bottom edge on a tablet.
    Vector3 bottomPosition = {0, -0.68f, 0};
    /// The tray's room, in the bottom area's units: from trayTop down to trayBottom it clears the
    /// board and stays in view, above a banner ad, on every portrait screen from 4:3 to 7:3.
    float trayTop = -0.75f;
    float trayBottom = -3.6f;
    /// A faint band across the full width behind the tray's room.
    Color shelfColor = Color::white().WithAlpha(0.05f);

    /// Drawing order: shelf, the board's empty cells, then blocks (0) on top (the background mesh
    /// draws in a layer below them all).
    int shelfOrder = -80;
    int boardBackOrder = -50;
};

struct FeedbackValues {
    AudioValues audio;
    /// At game over the world drains most of its colour, not all of it.
    ColorControllerSettings gray = {.durationGray = 0.6f, .maxGray = 0.85f};
    /// The fitted camera keeps the board plus a thin margin in view, and never less than a
    /// smallest half-height: the margin is chosen so that a 16:9 screen's fitted size meets the
    /// size wider screens use.
    LayoutValues layout = {{.orthographicSizeMin = 7.65f, .distanceEdge = 0.6f}};
};

}  // namespace tessera::scene
