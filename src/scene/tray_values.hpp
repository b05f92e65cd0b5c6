// Scene values of the tray, the dragged piece, its shadow and the hint.
#pragma once

#include <array>

#include "pieces/auto_play.hpp"
#include "pieces/colider_ctr.hpp"
#include "pieces/next_viewer.hpp"
#include "pieces/piece_picker.hpp"
#include "pieces/plane_view.hpp"
#include "platform/engine.hpp"
#include "scene/feedback_values.hpp"

namespace tessera::scene {

/// One tray slot: the slot's settings, and the box that takes a press.
struct SlotValues : NextViewerSettings {
    /// Size of the box around the slot's centre that takes a press, in world units.
    Vector2 pressBox = {2.7f, 2.7f};
};

/// The touch areas above each tray piece's top cells.
struct TouchAreaValues : ColiderCtrSettings {
    /// Height of an area in world units.
    float height = 1.0f;
};

/// Self-play: the game playing itself. The launch's --autoplay switches it on too, and its
/// --timescale takes the place of the time scale when given.
struct AutoPlayValues : AutoPlaySettings {
    /// Self-play is on from the start.
    bool enabled = false;
};

/// The tray under the board and what is drawn on the board for a move.
struct TrayValues {
    /// The layout's area below the board, which the tray hangs from (world units).
    Vector3 bottomPosition = LayoutValues().bottomPosition;
    /// The slots' centres inside that area, left to right.
    std::array<Vector2, 3> slotPositions = {{{0.8f, -2.0f}, {3.5f, -2.0f}, {6.2f, -2.0f}}};
    /// A resting piece keeps the slot's default cell size, at which the widest piece (five cells)
    /// stays under the distance between two slots and clear of the screen's edges. A dealt piece
    /// grows in with a quick rise that overshoots by 12 % and settles; after a refused drop it
    /// flies home fast away from the finger, easing into the slot.
    SlotValues slot = {{
        .duration = 0.3f,
        .ac = {{.time = 0, .value = 0, .outTangent = 2.6f}, {.time = 0.65f, .value = 1.12f}, {.time = 1, .value = 1}},
        .speed = 28,
        .goHomeAc = {{.time = 0, .value = 0, .outTangent = 2.2f}, {.time = 1, .value = 1}},
    }};
    /// An area is one resting cell wide per cell it covers, and starts just above the piece.
    TouchAreaValues touchArea = {{.blockSizeX = slot.scale, .distanceY = 0.7f}};
    /// The piece under the finger is picked up at its resting size, so the pick-up does not jump,
    /// and held well above the finger so the finger does not cover it; its drop into the cells
    /// never takes over 0.09 s.
    /// With the steadier drop on, a screen with cells under 48 window points (dp) holds the
    /// piece 0.8 of a cell higher still: 3.0 cells, about 126 points above the finger on a
    /// 42-point cell (2.2 cells, 92 points, without it).
    PlaneViewSettings drag = {.scaleSmall = slot.scale,
                              .distanceTouch = 2.2f,
                              .speedMoveDrop = 24,
                              .distanceTouchSmall = 3.0f,
                              .smallCellPoints = 48,
                              .tapSlop = 0.35f};
    /// A piece picked by a key or a tap rises a third of a resting cell in its slot.
    PiecePickerSettings picker = {.lift = 0.3f};
    /// Opacity of the landing shadow, which draws the piece's own block faintly.
    float shadowAlpha = 0.4f;
    /// Drawing orders: the shadow over the board's empty cells, the hint markers over the shadow.
    int shadowOrder = -2;
    int hintOrder = 2;
    AutoPlayValues autoPlay;
};

}  // namespace tessera::scene
