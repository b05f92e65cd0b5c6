// Every value a designer tunes, in one place: the scene's objects take their settings from here.
#pragma once

#include <string>

#include "platform/engine.hpp"

namespace tessera::scene {

/// The camera: half the visible height in world units and the clear colour behind everything.
struct CameraValues {
    float orthographicSize = 8.0f;
    Vector3 position = {3.5f, 2.5f, -10.0f};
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
    int count = 7;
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
    AdsValues ads;
};

/// The values the game ships with.
inline const SceneValues& Values() {
    static const SceneValues values;
    return values;
}

}  // namespace tessera::scene
