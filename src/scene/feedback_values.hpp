// Scene values of the sounds, the graying at game over and the screen layout.
#pragma once

#include <array>

#include "game/type_audio.hpp"
#include "platform/engine.hpp"
#include "platform/render/art/palette.hpp"

namespace tessera::scene {

/// The audio player: every sound's normal volume (0 to 1), by identifier.
struct AudioValues {
    bool isSoundBgOn = true;
    std::array<float, kTypeAudioCount> vollume = {
        0.45f,  // SoundBG: under everything
        0.55f,  // SoundScore: a tick that repeats while the score counts, so kept soft
        0.7f,   // SoundClick
        0.9f,   // SoundLose
        0.65f,  // SoundStop: heard on most moves
        0.8f, 0.7f, 0.8f, 0.7f, 0.75f, 0.8f,  // SoundCollect to SoundFinishVideo
        0.85f, 0.85f, 0.85f,  // SounCollect1 to 3: the chimes of a clearing streak
        0.8f,                 // SounReady
        0.85f, 0.85f,         // SounCollect4, 5
        1.0f,                 // SoundOverBest: the moment of the game
        0.9f, 0.9f, 0.9f,     // SoundGood, SoundExelent, SoundPerfect
    };
};

/// The world's grayscale switch.
struct GrayValues {
    /// Seconds of a fade into or out of gray.
    float durationGray = 0.6f;
    /// How gray the world gets (1: fully).
    float maxGray = 0.85f;
};

/// The layout for a screen twice as tall as wide; other screens are fitted from it at start-up.
/// The camera's own values are the scene's camera (CameraValues).
struct LayoutValues {
    /// The board plus this much width (world units, both sides together) stays in view: a thin
    /// margin, chosen so that a 16:9 screen's fitted size meets the size wider screens use.
    float distanceEdge = 0.6f;
    /// The fitted camera never shows less than this half-height (world units).
    float orthographicSizeMin = 7.65f;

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
    GrayValues gray;
    LayoutValues layout;
};

}  // namespace tessera::scene
