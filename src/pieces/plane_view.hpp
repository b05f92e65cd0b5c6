// The drag controller: a copy of the pressed tray piece follows the finger a little above the
// touch point, grows to board size, snaps to the cell under its anchor with its landing shadow and
// line preview, and on release drops onto the board (clearing and scoring lines, refilling the
// tray or ending the game) or flies back to its slot. It also keeps the streak of clearing drops
// that picks the move's sound.
#pragma once

#include <optional>
#include <vector>

#include "board/sprite_data.hpp"
#include "board/vec2.hpp"
#include "platform/engine.hpp"
#include "rules/game.hpp"

namespace tessera {

class CubeUnit;
class GroundView;
class Grid;
class NextViewerControl;
class PattemCreater;

/// The dragged copy's sizes, how far above the finger it is held, and its growth and drop.
struct PlaneViewSettings {
    /// Block size of a piece at board size (1 is one cell); also that of the blocks dropped.
    float scale = 1;
    /// Block size of the copy when it is picked up.
    float scaleSmall = 0.5f;
    /// World units above the pointer at which the copy's centre is held.
    float distanceTouch = 2;
    /// Seconds of the growth from scaleSmall to scale.
    float duration = 0.12f;
    /// World units per second of the drop onto the board.
    float speedMoveDrop = 20;
    /// With the steadier drop on, on a screen whose cells are narrower than `smallCellPoints`
    /// window points (dp on a phone), the copy is held `distanceTouchSmall` above the pointer.
    float distanceTouchSmall = 2.8f;
    float smallCellPoints = 48;
    /// With tap to place on, a press released within this many world units of where it went
    /// down, on a tray piece, selects the piece instead of dragging it.
    float tapSlop = 0.35f;
};

class PlaneView : public Component, public PlaneViewSettings {
public:
    enum class State : int32_t { Free = 0, Drag = 1 };

    /// Converts the pointer's screen position to the world.
    Camera* camera = nullptr;
    /// The copy's blocks, in the tray piece's order; block 0 is the anchor.
    std::vector<CubeUnit*> listBlock;
    /// Per block: its offset from the piece's centre, in cells.
    std::vector<Vector2> listBlockLocalPos;
    /// Slot number (0 to 2) of the piece being dragged.
    int selected = 0;
    GroundView* groundView = nullptr;
    Grid* grid = nullptr;
    NextViewerControl* nextViewerCtr = nullptr;
    PattemCreater* pattemCreater = nullptr;
    SpriteData thisData;
    Coroutine ScaleUpAnim;
    bool isScaling = false;
    /// The piece fits with its anchor on cellAcepted.
    bool groundAcepted = false;
    /// The board cell under the anchor.
    Vec2 cellAcepted;
    /// The cell the line preview was last computed for; none while no preview shows.
    std::optional<Vec2> lastResetFillCel;
    /// The pointer position (world) while self-play drives the drag.
    Vector2 faceMousePos;
    /// Self-play drives the drag: the reference point is faceMousePos, the real pointer's
    /// button is ignored.
    bool isAuto = false;
    /// Keys or taps hold the piece (PiecePicker): the reference point is faceMousePos, the copy
    /// is unseen over its shadow, and the pointer's button is ignored.
    bool isSteered = false;
    /// Where the pointer went down for this drag (world).
    Vector2 pressWorld;
    State state = State::Free;
    /// Drops in a row that cleared no line, in this game.
    int timeCollectMiss = 0;
    /// The streak of clearing drops, in this game.
    int timeCollect = 0;

    /// Takes the registry's shadow, board, tray and block pool.
    void Start() override;
    /// Drag() then CheckPlace().
    void Update() override;
    /// While a piece is held it follows the finger.
    bool Animating() const override { return state == State::Drag; }

    /// Picks up: builds the copy of the tray piece `listBlock0` whose slot is at `pos` with
    /// block size `viewScale`.
    void SetPattem(const std::vector<CubeUnit*>& listBlock0, Vector2 pos, SpriteData data, int select, float viewScale);
    /// The copy's reference point: faceMousePos in self-play, else the pointer raised by distanceTouch.
    Vector2 GetFixedMousePos() const;
    Routine ScaleUpBlock();
    void Drag();
    void CheckGround();
    /// Computes cellAcepted; true when the piece fits there.
    bool IsInvalidGrid();
    void CheckPlace();
    void PlacePattemGround();
    void CheckSelectedBlock();
    /// The one way a tray piece lands, whatever moved it (a drag, self-play, a tap or a key): the
    /// game plays slot `slot`'s piece with its anchor on (row, col) and, on a refusal, nothing
    /// changes and the refusal is returned. Played, the move shows as the game resolved it: the
    /// piece's blocks glide into their cells from `from` (their world positions now, in the
    /// piece's order; a block without one appears in its cell), the lines clear and score, the
    /// tray empties the slot and refills or ends the game (in the tutorial, the next board
    /// opens) and the move's sound plays.
    rules::Refusal Drop(int slot, int row, int col, const std::vector<Vector2>& from);
    /// The tutorial's rule: each cell of the piece must be the last gap of its row or its column.
    bool CheckPlaceInTuto() const;
    void PlaceFail();
    void ResetPattemGround();
    /// Sends a dragged or growing piece home when the pause panel opens, so that no drop lands
    /// under the panel.
    void GomeHomeResetAll();
    /// Places the copy around `pos` at block size `newScale`.
    void SetBlockPos(Vector2 pos, float newScale);
    void ScaleBlock(float newScale);
    /// Gives the copy back to the pool.
    void SetAllBlock();
    void SetStateFree() { state = State::Free; }
    /// Both streak counters to 0, as every new game starts them.
    void Reset();

    /// The world point for the pointer that puts the grown copy's anchor over cell (row, col).
    Vector2 PointerFor(int row, int col) const;
    /// How far above the pointer the copy is held on this screen.
    float TouchDistance() const;

    /// Takes the piece of `slot` up for keys or taps: grown at once and unseen, its anchor on
    /// `cell`, with shadow and line preview; the slot keeps showing its piece.
    void Steer(const std::vector<CubeUnit*>& listBlock0, Vector2 pos, SpriteData data, int select, float viewScale,
               Vec2 cell);
    /// Moves a steered copy's anchor onto `cell`, with its shadow and preview.
    void SteerTo(Vec2 cell);
    /// Puts a steered copy back without a drop: shadow and preview go, the state is Free.
    void StopSteering();

private:
    void PlayMoveSound(bool isCollect);
    /// With the steadier drop on: a fitting cell next to the anchor's nearest one, within half a
    /// cell of the anchor, when the nearest does not fit.
    bool SnapToNeighbour(Vector2 anchor);
    /// A release close to its press on a tray piece is a tap: the piece is selected instead.
    bool TakeAsTap();
};

}  // namespace tessera
