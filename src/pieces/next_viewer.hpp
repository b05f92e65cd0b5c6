// One of the three tray slots: lays out the piece it is given (turned and centred on the slot),
// lets it grow in, dims it when it fits nowhere, hands it to the drag controller when pressed and
// flies it back when a drop fails.
#pragma once

#include <vector>

#include "board/cube_unit.hpp"
#include "platform/engine.hpp"
#include "rules/types.hpp"

namespace tessera {

/// A slot's piece size and the timing and easing of its grow-in, fades and flight home.
struct NextViewerSettings {
    /// World units per cell of a piece resting in this slot.
    float scale = 0.5f;
    /// Seconds of the dim and brighten fade.
    float durationLight = 0.2f;
    /// Seconds of the grow-in.
    float duration = 0.25f;
    /// Grow-in: elapsed fraction (0 to 1) to fraction of `scale`; may overshoot 1.
    AnimationCurve ac = AnimationCurve::Linear(0, 0, 1, 1);
    /// World units per second of the fly-home.
    float speed = 30;
    /// Fly-home: elapsed fraction to blend from the drop point to home; may overshoot.
    AnimationCurve goHomeAc = AnimationCurve::Linear(0, 0, 1, 1);
};

class NextViewer : public Component, public NextViewerSettings {
public:
    enum class State : int32_t {
        Null = 0,  ///< empty
        Show = 1,  ///< holds a piece that fits somewhere: full opacity, can be picked up
        Hide = 2,  ///< holds a piece that fits nowhere: dimmed, cannot be picked up
    };

    /// One touch area of a piece: a run of top cells.
    struct ColiderInfor {
        /// World position of the run's centre.
        Vector2 pos;
        /// Number of cells in the run, 1 or more.
        int scale = 1;
        /// Column offset (indexCol) of the run's last cell.
        int col = 0;
    };

    /// The slot's number, 0 to 2, equal to its place in the tray's listView.
    int index = 0;
    Types myType = Types::O0;
    /// The piece's blocks in the factory's order; block 0 is the anchor.
    std::vector<CubeUnit*> listBlock;
    /// Per block: resting position minus the slot's position, at full `scale`.
    std::vector<Vector2> listBlockLocalPos;
    /// Per block: resting world position.
    std::vector<Vector2> listBlockPos;
    bool isScaling = false;
    Coroutine ScaleUpAnim;
    State state = State::Null;
    /// Quarter turns applied to the current piece (saved with the game).
    int rotateTime = 0;
    std::vector<ColiderInfor> listColiderInfor;
    Coroutine gohme;
    bool isRunningHome = false;

    /// Takes the piece (the slot owns its blocks from now on), turns it `numberRotate` quarter
    /// turns, centres it, computes its layout and touch areas and starts the grow-in. The state
    /// is the caller's to set.
    void SetPattem(std::vector<CubeUnit*> listUnit, Types type, int numberRotate);
    /// Turns the piece `numberRotate` quarter turns clockwise; `O0`, `O1` and `I3` never turn.
    void RotatePattem(int numberRotate);
    /// Puts the piece's centre of mass on the slot's position.
    void FixCenterPos();
    /// Rebuilds `listColiderInfor` from the piece's top cells.
    void SetListColider();
    static bool IsHaveColInList(const std::vector<CubeUnit*>& list, int col);
    /// The first block with indexCol `col` and its place in the list; the list's first block
    /// (leaving `indexInList` as it was) when there is none.
    static CubeUnit* GetRowInCol(const std::vector<CubeUnit*>& list, int col, int& indexInList);
    /// (Re)starts the grow-in.
    void ScalePattem();
    /// Places every block at the slot + its local position × newScale / scale.
    void SetBlockPos(float newScale);
    void ScaleBlock(float newScale);
    void RotatePattemHardTime(int newRotateTime);
    /// One quarter turn in place; the layout follows, the centring and touch areas do not.
    void RotatePattemOne();
    /// The pressed handler: picks the piece up, unless another piece is held.
    void OnMouseDown() override;
    /// Switches Show and Hide when the piece's fit has changed.
    void CheckImpossible();
    bool ValidMoreThanOne() const;
    /// The first anchor cell where the piece fits, as a world position.
    Vector2 PosValid() const;
    void StartSetLight(float fromAlpha, float toAlpha);
    void SetLight(float alpha);
    /// Parks the blocks out of view and disables the slot's touch areas.
    void HideAllBlock();
    /// Starts the fly-home from the dragged copy `listFingerBlock`.
    void ShowAllBlock(std::vector<CubeUnit*> listFingerBlock);
    /// The fly-home routine; its first step reads the copy's positions at once.
    Routine MoveHomeBlocks(std::vector<CubeUnit*> listFingerBlock);
    /// Gives every block back to the pool and starts a new empty list; the state stays.
    void SetAllBlock();

    Vector2 Position() const { return transform()->position().xy(); }

private:
    Routine ScaleUpBlock();
    Routine SetLightAnim(float fromAlpha, float toAlpha);
    void StopGrowInAndSnap();
};

}  // namespace tessera
