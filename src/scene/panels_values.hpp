// Scene values of the panels, buttons, fades, animators and the background.
#pragma once

#include <vector>

#include "effects/data_source.hpp"
#include "platform/engine.hpp"

namespace tessera::scene {

/// The gradient behind the board: a deep blue-violet at the top settling into near black at the
/// bottom, so the gems stand out and the tray area reads calm.
struct BackgroundValues {
    Color top = Color::Hex(0x263060);
    Color bottom = Color::Hex(0x0e0f24);
    /// Half the height of the gradient band, as a fraction of the screen (0–0.5): wide, so the
    /// change of colour is slow and no edge shows.
    float band = 0.42f;
    /// How much beyond the camera's view the quad reaches on each axis, so that no edge shows
    /// while the layout settles.
    float overscan = 1.05f;
    /// Below every other world drawing.
    int sortingLayer = -100;
};

/// The full-screen fade of the restart and the panel fades.
struct FaderValues {
    /// The cover's colour (its alpha is animated): the background's darkest tone.
    Color color = Color::Hex(0x0e0f24);
    /// Real seconds of each half of the full-screen fade.
    float durationFade = 0.3f;
    /// Game seconds of every panel fade and cross-fade.
    float durationSwich = 0.25f;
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

struct PanelsValues {
    BackgroundValues background;
    FaderValues fader;
    std::vector<UnitListColor> colorSets = ShippedColorSets();
};

}  // namespace tessera::scene
