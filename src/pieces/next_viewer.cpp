// A tray slot: layout, grow-in, dimming, pick-up and fly-home of its piece.
#include "pieces/next_viewer.hpp"

#include <algorithm>
#include <cmath>

#include "board/game_define.hpp"
#include "board/grid.hpp"
#include "game/main_obj_control.hpp"
#include "game/main_state.hpp"
#include "pieces/colider_ctr.hpp"
#include "pieces/pattem_creater.hpp"
#include "pieces/piece_picker.hpp"
#include "pieces/plane_view.hpp"

namespace tessera {
namespace {
// A piece released far away still gets home this quickly.
constexpr float kLongestFlyHome = 0.37f;
// Drawing order of a piece flying home: under a piece being dragged, over the board.
constexpr int kFlyHomeLayer = 4;

Vector2 WorldOf(const CubeUnit* cube) { return cube->transform()->position().xy(); }
}  // namespace

// The order matters: the centre is taken from the turned cells, the resting places are read once
// the cubes are centred, and both the touch-area records and the grow-in work from those places.
// The areas themselves appear only when ScaleUpBlock ends.
void NextViewer::SetPattem(std::vector<CubeUnit*> listUnit, Types type, int numberRotate) {
    myType = type;
    listBlock = std::move(listUnit);
    RotatePattem(numberRotate);
    FixCenterPos();
    listBlockPos.clear();
    listBlockLocalPos.assign(listBlock.size(), Vector2());
    const Vector2 home = Position();
    laidOutAt_ = home;
    handedOver_ = false;
    for (size_t i = 0; i < listBlock.size(); ++i) {
        listBlockPos.push_back(WorldOf(listBlock[i]));
        listBlockLocalPos[i] = listBlockPos[i] - home;
    }
    SetListColider();
    ScalePattem();
}

void NextViewer::RotatePattem(int numberRotate) {
    // The rules know which kinds look the same after any turn and are never turned.
    if (MainObjControl::Instant()->grid->rules->EffectiveTurns(static_cast<int>(myType), 1) == 0) {
        // Keeps 0 rather than the requested count, so rotateTime tells the turns really made.
        rotateTime = 0;
        return;
    }
    rotateTime = numberRotate;
    for (int turn = 0; turn < numberRotate; ++turn)
        for (CubeUnit* cube : listBlock) cube->RotateUnit();
}

// Centres on the mean of the cells, not the middle of their bounding box. Cells (col, row) at
// (0,0), (1,0) and (1,1) give a centre of about (0.67, 0.33). An empty list returns early, which
// also avoids dividing by zero.
void NextViewer::FixCenterPos() {
    if (listBlock.empty()) return;
    float sumCol = 0, sumRow = 0;
    for (const CubeUnit* cube : listBlock) {
        sumCol += static_cast<float>(cube->indexCol);
        sumRow += static_cast<float>(cube->indexRow);
    }
    const float count = static_cast<float>(listBlock.size());
    const Vector2 center = {sumCol / count, sumRow / count};
    for (CubeUnit* cube : listBlock) cube->MoveCenterPos(Position(), center);
}

bool NextViewer::IsHaveColInList(const std::vector<CubeUnit*>& list, int col) {
    return std::any_of(list.begin(), list.end(), [col](const CubeUnit* k) { return k->indexCol == col; });
}

// Without a match it returns the first cube and leaves indexInList alone, so callers check
// IsHaveColInList first; the list must not be empty.
CubeUnit* NextViewer::GetRowInCol(const std::vector<CubeUnit*>& list, int col, int& indexInList) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->indexCol == col) {
            indexInList = static_cast<int>(i);
            return list[i];
        }
    return list.front();
}

// First keeps the highest cube of each column, then joins neighbouring columns whose tops share a
// row into one record. Tops at row 2 in column 0 and row 0 in columns 1 and 2 give two records,
// with scales 1 and 2.
void NextViewer::SetListColider() {
    std::vector<CubeUnit*> top;
    for (CubeUnit* cube : listBlock) {
        if (!IsHaveColInList(top, cube->indexCol)) {
            top.push_back(cube);
            continue;
        }
        int at = 0;
        if (GetRowInCol(top, cube->indexCol, at)->indexRow < cube->indexRow) top[static_cast<size_t>(at)] = cube;
    }
    listColiderInfor.clear();
    while (!top.empty()) {
        const CubeUnit* first = top.front();
        ColiderInfor run{WorldOf(first), 1, first->indexCol};
        for (size_t i = 1; i < top.size();) {
            // run.col is the column joined last, so a run grows outward one column at a time. The
            // position is the midpoint of its two ends: tops at x 0, 1 and 2 move it from 0 to
            // 0.5, then to 1.
            if (top[i]->indexRow == first->indexRow && std::abs(run.col - top[i]->indexCol) == 1) {
                run.pos = (WorldOf(first) + WorldOf(top[i])) / 2;
                run.col = top[i]->indexCol;
                ++run.scale;
                // Erasing brings the next cube to index i, so i stays put on this branch.
                top.erase(top.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
        top.erase(top.begin());
        listColiderInfor.push_back(run);
    }
}

// A stopped routine never reaches its closing lines, so the flag, places and size are settled
// here. The touch areas are not set: a pick-up disables them anyway, and a restarted grow-in sets
// them at its end.
void NextViewer::StopGrowInAndSnap() {
    if (!ScaleUpAnim || !isScaling) return;
    StopCoroutine(ScaleUpAnim);
    isScaling = false;
    SetBlockPos(scale);
    ScaleBlock(scale);
}

void NextViewer::ScalePattem() {
    StopGrowInAndSnap();
    ScaleUpAnim = StartCoroutine(ScaleUpBlock());
}

Routine NextViewer::ScaleUpBlock() {
    isScaling = true;
    float timer = 0;
    while (timer < duration) {
        timer += Time::deltaTime;
        const float s = scale * ac.Evaluate(timer / duration);
        ScaleBlock(s);
        SetBlockPos(s);
        co_await WaitForNextFrame{};
    }
    // The last step can overshoot the duration, so the exact resting places and size are set
    // whatever the curve gave.
    SetBlockPos(scale);
    ScaleBlock(scale);
    MainObjControl::Instant()->coliderCtr->SetColider(index, listColiderInfor);
    isScaling = false;
}

// The stored offsets belong to the full tray scale, so they shrink by newScale / scale: at scale
// 0.5, a newScale of 0.25 halves them. This keeps the cubes' spacing in step with their size;
// scale must not be 0.
void NextViewer::SetBlockPos(float newScale) {
    const Vector2 home = Position();
    for (size_t i = 0; i < listBlock.size() && i < listBlockLocalPos.size(); ++i)
        listBlock[i]->transform()->SetPosition(Vector3(home + listBlockLocalPos[i] * (newScale / scale)));
}

void NextViewer::ScaleBlock(float newScale) {
    for (CubeUnit* cube : listBlock) cube->transform()->localScale = {newScale, newScale, newScale};
}

// Unlike RotatePattem, this does not ask the rules whether the kind turns. It works on a piece
// already laid out, so each turn records the resting places again.
void NextViewer::RotatePattemHardTime(int newRotateTime) {
    rotateTime = newRotateTime;
    for (int turn = 0; turn < newRotateTime; ++turn) RotatePattemOne();
}

void NextViewer::RotatePattemOne() {
    const Vector2 home = Position();
    listBlockPos.resize(listBlock.size());
    listBlockLocalPos.resize(listBlock.size());
    for (size_t i = 0; i < listBlock.size(); ++i) {
        listBlock[i]->RotateUnit();
        listBlockPos[i] = WorldOf(listBlock[i]);
        listBlockLocalPos[i] = listBlockPos[i] - home;
    }
}

void NextViewer::OnMouseDown() {
    PiecePicker* picker = MainObjControl::Instant()->piecePicker;
    if (picker && picker->TakePress(index)) return;
    // Only Show can be lifted: Hide is a piece dimmed because it fits nowhere, and Null is passed
    // over too.
    if (state != State::Show || MainState::state != MainState::State::Ingame || listBlock.empty()) return;
    // A piece held by keys goes back to its place before another is dragged.
    if (picker && picker->Holding() && MainObjControl::Instant()->planeViewCrt->isSteered) return;
    if (picker) picker->PutDown();
    // One piece at a time: taking a second would drop the first without its flight home.
    if (MainObjControl::Instant()->planeViewCrt->state == PlaneView::State::Drag) return;
    // The drag controller is given the resting scale, so the cubes must first stand at that size
    // and place. HideAllBlock comes after the hand-over because it moves these same cubes to the
    // parked position.
    SettleForPickUp();
    MainObjControl::Instant()->planeViewCrt->SetPattem(listBlock, Position(), listBlock.front()->myData, index, scale);
    MainObjControl::Flow().ClosePauseIfShown();
    HideAllBlock();
    if (MainState::typePlay == MainState::TypePlay::Tutorial) MainObjControl::Flow().TutorialStopFinger();
}

// Cuts short a grow-in or a flight home and puts the piece where it would have ended. Were the
// flight left running, it would go on moving the cubes after HideAllBlock had parked them.
void NextViewer::SettleForPickUp() {
    StopGrowInAndSnap();
    if (gohme && isRunningHome) {
        StopCoroutine(gohme);
        isRunningHome = false;
        for (size_t i = 0; i < listBlock.size(); ++i) listBlock[i]->transform()->SetPosition(Vector3(listBlockPos[i]));
        ScaleBlock(scale);
    }
}

// The state changes at once while the fade runs on, so another call during the fade does not start
// it again. A dimmed piece brightens when a place opens up for it.
void NextViewer::CheckImpossible() {
    if (state == State::Null) return;
    const bool fitsNowhere = MainObjControl::Instant()->grid->SlotFitsNowhere(index);
    if (fitsNowhere && state == State::Show) {
        StartSetLight(GameDefine::pattemLightAlpha, GameDefine::pattemDarkAlpha);
        state = State::Hide;
    } else if (!fitsNowhere && state == State::Hide) {
        StartSetLight(GameDefine::pattemDarkAlpha, GameDefine::pattemLightAlpha);
        state = State::Show;
    }
}

bool NextViewer::ValidMoreThanOne() const { return MainObjControl::Instant()->grid->SlotFitsTwiceOrMore(index); }

// Column becomes x and row becomes y: row 2, column 5 gives (5, 2). With no fit the default
// Vector2 comes back, so whether the piece fits has to be asked separately.
Vector2 NextViewer::PosValid() const {
    const std::optional<rules::Cell> place = MainObjControl::Instant()->grid->SlotFirstFit(index);
    return place ? Vector2{static_cast<float>(place->c), static_cast<float>(place->r)} : Vector2();
}

void NextViewer::StartSetLight(float fromAlpha, float toAlpha) { StartCoroutine(SetLightAnim(fromAlpha, toAlpha)); }

Routine NextViewer::SetLightAnim(float fromAlpha, float toAlpha) {
    float timer = 0;
    while (timer < durationLight) {
        timer += Time::deltaTime;
        // Clamped so that a long last frame cannot pass toAlpha; fading from 1 to 0.4 stands at
        // 0.7 halfway.
        SetLight(fromAlpha + (toAlpha - fromAlpha) * std::min(timer / durationLight, 1.0f));
        co_await WaitForNextFrame{};
    }
    SetLight(toAlpha);
}

void NextViewer::SetLight(float alpha) {
    for (CubeUnit* cube : listBlock) cube->SetAlpha(alpha);
}

// The slot keeps its cubes and its state; they are only moved out of sight. handedOver_ stops
// OnScreenResize from bringing them back during the drag, and the areas go so that a press cannot
// land on them.
void NextViewer::HideAllBlock() {
    handedOver_ = true;
    for (CubeUnit* cube : listBlock) cube->transform()->SetPosition(PattemCreater::kParkedPosition);
    MainObjControl::Instant()->coliderCtr->DisableInList(index);
}

void NextViewer::ShowAllBlock(std::vector<CubeUnit*> listFingerBlock) {
    gohme = StartCoroutine(MoveHomeBlocks(std::move(listFingerBlock)));
}

// The list is taken by value because the routine outlives the call that starts it. It must match
// listBlock in order and be at least as long, and neither may be empty, since element 0 sets the
// flight time and starting scale.
Routine NextViewer::MoveHomeBlocks(std::vector<CubeUnit*> listFingerBlock) {
    isRunningHome = true;
    handedOver_ = false;
    std::vector<Vector2> start(listBlock.size());
    for (size_t i = 0; i < listBlock.size(); ++i) {
        start[i] = WorldOf(listFingerBlock[i]);
        listBlock[i]->SetLayer(kFlyHomeLayer);
    }
    // The first cube's distance sets the time for all, so they land together. At speed 20, 4 units
    // take 0.2 s, while 10 units would take 0.5 s and are cut to 0.37. A distance of 0 skips the
    // loop and its division.
    const float flight = std::min((start[0] - listBlockPos[0]).Magnitude() / speed, kLongestFlyHome);
    const float fromScale = listFingerBlock[0]->transform()->localScale.x;
    float timer = 0;
    while (timer < flight) {
        timer += Time::deltaTime;
        const float a = goHomeAc.Evaluate(timer / flight);
        for (size_t i = 0; i < listBlock.size(); ++i) {
            listBlock[i]->transform()->SetPosition(Vector3(start[i] + (listBlockPos[i] - start[i]) * a));
            const float s = Mathf::LerpUnclamped(fromScale, scale, a);
            listBlock[i]->transform()->localScale = {s, s, s};
        }
        co_await WaitForNextFrame{};
    }
    for (size_t i = 0; i < listBlock.size(); ++i) listBlock[i]->transform()->SetPosition(Vector3(listBlockPos[i]));
    ScaleBlock(scale);
    // Returns the areas HideAllBlock disabled, now that the cubes are back under them.
    MainObjControl::Instant()->coliderCtr->SetColider(index, listColiderInfor);
    isRunningHome = false;
}

void NextViewer::SetAllBlock() {
    PattemCreater* pool = MainObjControl::Instant()->pattemCreater;
    for (CubeUnit* cube : listBlock) pool->SetCube(cube);
    // Drops the pointers, so the slot cannot move or fade cubes it has given back.
    listBlock = {};
    handedOver_ = false;
}

// A growing piece and one flying home read the slot's position and the resting places every
// frame, so only a piece at rest is moved here; a dragged one comes home to the new place.
void NextViewer::OnScreenResize() {
    // Measured from where the piece was last laid out: from (2, -3) to (2.5, -3) the shift is
    // (0.5, 0). listBlockLocalPos is relative to the slot and needs no change.
    const Vector2 shift = Position() - laidOutAt_;
    laidOutAt_ = Position();
    if (listBlock.empty() || shift == Vector2{}) return;
    for (Vector2& p : listBlockPos) p = p + shift;
    for (ColiderInfor& area : listColiderInfor) area.pos = area.pos + shift;
    // The records are shifted before this return because a flight home ends on listBlockPos, and
    // both routines build their touch areas from listColiderInfor.
    if (handedOver_ || isScaling || isRunningHome) return;
    for (size_t i = 0; i < listBlock.size(); ++i) listBlock[i]->transform()->SetPosition(Vector3(listBlockPos[i]));
    MainObjControl::Instant()->coliderCtr->SetColider(index, listColiderInfor);
}

}  // namespace tessera
