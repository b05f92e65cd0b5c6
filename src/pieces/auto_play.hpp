// Self-play: the game plays itself through the same pick-up, drag and drop as a finger, choosing
// the first tray piece that fits and landing it on the lowest, leftmost place, and starts the next
// game from the game-over panel. It can also run the whole game faster through the time scale.
#pragma once

#include <vector>

#include "board/vec2.hpp"
#include "platform/engine.hpp"

namespace tessera {

class Grid;
class NextViewer;
class NextViewerControl;
class PlaneView;

/// How fast the game runs while it plays itself.
struct AutoPlaySettings {
    /// The global time scale applied at start; 1 is normal speed. A float so that a launch may
    /// ask for a slowed-down game as well as a faster one.
    float timeScale = 1;
};

class AutoPlay : public Component, public AutoPlaySettings {
public:
    /// The board, the tray and the drag controller, taken from the registry at start.
    Grid* grid = nullptr;
    NextViewerControl* nextViewerCtr = nullptr;
    PlaneView* planeView = nullptr;

    /// Drops self-play made that landed on the board, since the start.
    int moves = 0;

    /// Applies the time scale, takes the registry's board side, hands the drag controller to the
    /// synthetic pointer, marks the game-over panel as driven by self-play (through the game
    /// flow) and starts StartAuto.
    void Start() override;
    /// The self-play routine; it runs for as long as the component is active.
    Routine StartAuto();

    /// The slot self-play plays next: slot 0 if its piece fits, else slot 1 if its piece fits,
    /// else slot 2 if it holds a piece at all; -1 while there is nothing to pick up.
    int ChooseSlot() const;

private:
    // Steps 3 to 7 of a move: the pick-up as a press would do it, the offsets and the target.
    void PickUp(NextViewer& slot);
    void Drop();
    void Clear();
    // A piece can be picked up and no slot is still growing in or flying home, so the slot's
    // blocks stand where a player would see them.
    bool TrayReady() const;

    // What the routine keeps between its steps of one move.
    std::vector<Vector2> offsets_;
    Vec2 target_;
    float timer_ = 0;
    Vector2 pointerStart_;
    Vector2 pointerTarget_;
};

}  // namespace tessera
