// Scene values of the options card and the keyboard's focus ring (the gear that opens the card is
// the pause panel's, in `PausePanelValues`).
#pragma once

#include "platform/engine.hpp"

namespace tessera::scene {

/// The options card, laid out from the screen's centre in canvas units, in the pause panel's
/// colours: a veil over the game, a rounded card, one row per option with its switch at the right.
struct OptionsCardValues {
    Color veil = Color::Hex(0x070814).WithAlpha(0.78f);
    Vector2 size = {900, 1100};
    float y = 60;
    float radius = 60;
    Color top = Color::Hex(0x3a4888);
    Color bottom = Color::Hex(0x222b55);
    /// The title near the card's top.
    float titleY = 440;
    int titleSize = 80;
    /// The rows: the first row's y, the step down to the next, the labels' box and the switches.
    float firstRowY = 250;
    float rowStep = 160;
    float labelX = -120;
    Vector2 labelSize = {560, 120};
    int labelFontSize = 54;
    Color labelColor = Color::white();
    float switchX = 300;
    Vector2 switchSize = {170, 92};
    Color switchTrack = Color::Hex(0x34C46E);
    /// The close button under the rows.
    float closeY = -400;
    float closeSize = 140;
    Color closeFace = Color::Hex(0x3B74F2);
    /// The English labels; a translation replaces them.
    const char* title = "OPTIONS";
    const char* tapToPlace = "Tap to place";
    const char* symbols = "Symbols";
    const char* calmMotion = "Calm motion";
    const char* snap = "Snap";
};

/// The keyboard's focus ring around the focused button.
struct FocusRingValues {
    Color color = Color::Hex(0xFFE3A0);
    /// Canvas units beyond the button on each side, and the ring's width.
    float margin = 14;
    float thickness = 8;
    /// Over every panel and the leaderboard.
    int sortingOrder = 90;
};

struct OptionsValues {
    OptionsCardValues card;
    FocusRingValues focusRing;
};

}  // namespace tessera::scene
