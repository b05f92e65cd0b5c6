// Scene values of the tray, the dragged piece, its shadow and the hint.
#pragma once

#include <array>

#include "platform/engine.hpp"

namespace tessera::scene {

/// One tray slot and the look of its piece.
struct SlotValues {
    /// World units per cell of a resting piece: the widest piece (five cells) takes 2.5 units,
    /// under the distance between two slots, and keeps clear of the screen's edges.
    float scale = 0.5f;
    /// Seconds of the dim and brighten fade when a piece stops or starts fitting.
    float durationLight = 0.2f;
    /// Seconds of the grow-in of a dealt piece, shaped by `ac` (elapsed fraction to fraction of
    /// the full size): a quick rise that overshoots by 12 % and settles.
    float duration = 0.3f;
    AnimationCurve ac = {{0, 0, 0, 2.6f}, {0.65f, 1.12f, 0, 0}, {1, 1, 0, 0}};
    /// World units per second of the flight home after a refused drop, shaped by `goHomeAc`
    /// (elapsed fraction to blend): fast away from the finger, easing into the slot.
    float speed = 28;
    AnimationCurve goHomeAc = {{0, 0, 0, 2.2f}, {1, 1, 0, 0}};
    /// Size of the box around the slot's centre that takes a press, in world units.
    Vector2 pressBox = {2.7f, 2.7f};
};

/// The touch areas above each tray piece's top cells.
struct TouchAreaValues {
    /// X scale of an area per cell it covers: one resting cell.
    float blockSizeX = 0.5f;
    /// World units above the run's centre: the area starts just above the piece.
    float distanceY = 0.7f;
    /// Height of an area in world units.
    float height = 1.0f;
};

/// The copy of a piece under the finger.
struct DragValues {
    /// Block size at board size (one cell) and at pick-up (the resting size, so the pick-up
    /// does not jump).
    float scale = 1;
    float scaleSmall = 0.5f;
    /// World units the piece's centre is held above the finger, so the finger does not cover it.
    float distanceTouch = 2.2f;
    /// Seconds of the growth to board size.
    float duration = 0.12f;
    /// World units per second of the drop into the cells (a drop never takes over 0.09 s).
    float speedMoveDrop = 24;
};

/// Self-play: the game playing itself.
struct AutoPlayValues {
    /// Self-play is on from the start (the launch's --autoplay switches it on too).
    bool enabled = false;
    /// Game speed while self-play runs (the launch's --timescale takes its place when given).
    float timeScale = 1;
};

/// The tray under the board and what is drawn on the board for a move.
struct TrayValues {
    /// The area below the board (the layout moves it on other screen shapes), world units.
    Vector3 bottomPosition = {0, -0.68f, 0};
    /// The slots' centres inside that area, left to right.
    std::array<Vector2, 3> slotPositions = {{{0.8f, -2.0f}, {3.5f, -2.0f}, {6.2f, -2.0f}}};
    SlotValues slot;
    TouchAreaValues touchArea;
    DragValues drag;
    /// Opacity of the landing shadow, which draws the piece's own block faintly.
    float shadowAlpha = 0.4f;
    /// Drawing orders: the empty board's sockets under the blocks, the shadow over the sockets,
    /// the hint markers over the shadow.
    int socketOrder = -5;
    int shadowOrder = -2;
    int hintOrder = 2;
    /// Seconds from the start of the scene to the first deal.
    float firstDealDelay = 0.7f;
    AutoPlayValues autoPlay;
};

}  // namespace tessera::scene
