// A tray piece held without dragging: picked by a key (1, 2, 3, Tab) or, with tap to place on,
// by a tap. It lifts in its slot; its shadow and line preview show on the board where the arrow
// keys or a tap on the board put it, and it drops through the drag controller's own drop.
#pragma once

#include <optional>

#include "board/vec2.hpp"
#include "platform/engine.hpp"

namespace tessera {

class Grid;
class NextViewer;
class NextViewerControl;
class PlaneView;

/// How a selected piece shows in its slot.
struct PiecePickerSettings {
    /// World units a selected piece rises in its slot.
    float lift = 0.3f;
};

class PiecePicker : public Component, public PiecePickerSettings {
public:
    /// The selected slot, or −1.
    int held = -1;
    PlaneView* planeView = nullptr;
    NextViewerControl* tray = nullptr;
    Grid* grid = nullptr;

    void Start() override;
    /// With tap to place on and a piece held: a tap on the board shows the shadow there, a tap
    /// on the shadow drops the piece.
    void Update() override;
    bool Animating() const override { return false; }

    bool Holding() const { return held >= 0; }
    /// The anchor cell of the shadow while it shows.
    std::optional<Vec2> ShadowCell() const;
    /// Selects the piece of `slot` (lifting it); the held one again puts it down. False when
    /// that slot has no piece that can be picked up now.
    bool Select(int slot);
    /// Selects the next slot after the held one (or the first) that holds a piece to pick.
    void SelectNext();
    /// The held piece back in its place in the slot, its shadow gone.
    void PutDown();
    /// Moves the shadow one cell (rows up, columns right), on to the next cell where the piece
    /// fits in that direction; the first fitting place when no shadow shows yet.
    void MoveShadow(int dRow, int dCol);
    /// Shows the shadow with the piece's centre as near the cell as it fits.
    void ShowShadowNear(Vec2 cell);
    /// Drops the held piece where its shadow shows, as a drag would.
    void Drop();
    /// Forgets the held piece without touching the tray (a restart has emptied it).
    void Forget() { held = -1; }
    /// A tray piece was pressed while tap to place holds one: true when the picker took the
    /// press (the held piece is put down, or another is selected).
    bool TakePress(int slot);

private:
    NextViewer* Slot(int index) const;
    bool Pickable(int index) const;
    void PlaceInSlot(NextViewer& slot, float rise);
    void ShowShadow(Vec2 cell);
};

}  // namespace tessera
