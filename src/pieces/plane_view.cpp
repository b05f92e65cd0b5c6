// Dragging a piece: pick-up, growth, snapping with shadow and preview, drop or fly-home, and the
// move's sound.
#include "pieces/plane_view.hpp"

#include <algorithm>
#include <cmath>

#include "board/color_control.hpp"
#include "board/cube_unit.hpp"
#include "board/game_define.hpp"
#include "board/grid.hpp"
#include "game/main_obj_control.hpp"
#include "game/main_state.hpp"
#include "game/options.hpp"
#include "game/type_audio.hpp"
#include "pieces/ground_view.hpp"
#include "pieces/next_viewer_control.hpp"
#include "pieces/pattem_creater.hpp"
#include "pieces/piece_picker.hpp"
#include "pieces/show_help_ctr.hpp"

namespace tessera {
namespace {
// However far the copy is from its cells, the drop glides in at most this long.
constexpr float kLongestDrop = 0.09f;
// A streak of clears survives this many drops without one, less one.
constexpr int kMissesEndingStreak = 6;
// Moves a copy of a tray piece over the board and turns its release into a move or a flight home.
// SetPattem builds the copy from pooled blocks; each frame Drag places it and CheckGround finds
// the cell it would take. On release PlacePattemGround passes that cell to Drop, which has the
// game make the move and then builds the board's blocks. Keys and taps take the same path through
// Steer and SteerTo, with faceMousePos in place of the pointer. The copy returns to the pool only
// after a flight home has read its positions.
constexpr TypeAudio kCollectSounds[] = {TypeAudio::SounCollect1, TypeAudio::SounCollect2, TypeAudio::SounCollect3,
                                        TypeAudio::SounCollect4, TypeAudio::SounCollect5};

Vector2 WorldOf(const CubeUnit* cube) { return cube->transform()->position().xy(); }
}  // namespace

void PlaneView::Start() {
    listBlock.clear();
    MainObjControl* registry = MainObjControl::Instant();
    groundView = registry->groundView;
    grid = registry->grid;
    nextViewerCtr = registry->nextViewerCtr;
    pattemCreater = registry->pattemCreater;
}

// Drag goes first so that a release in this frame is judged by the cell under the piece now, not
// by last frame's.
void PlaneView::Update() {
    Drag();
    CheckPlace();
}

void PlaneView::SetPattem(const std::vector<CubeUnit*>& listBlock0, Vector2 pos, SpriteData data, int select,
                          float viewScale) {
    selected = select;
    state = State::Drag;
    thisData = data;
    // Forgets the last drag's cell, so this piece cannot be dropped there before CheckGround has
    // run for it.
    groundAcepted = false;
    // The preview of the last drag is gone (dropped, cleared or cancelled); without this a new
    // piece held over the same cell would show no preview.
    lastResetFillCel.reset();
    SetAllBlock();
    listBlockLocalPos.assign(listBlock0.size(), Vector2());
    for (size_t i = 0; i < listBlock0.size(); ++i) {
        const Vector2 p = WorldOf(listBlock0[i]);
        CubeUnit* cube = pattemCreater->CreateABlock(p, viewScale);
        listBlock.push_back(cube);
        cube->indexRow = listBlock0[i]->indexRow;
        cube->indexCol = listBlock0[i]->indexCol;
        cube->SetSprite(thisData);
        cube->SetLayer(GameDefine::selectingLayer);
        // Stores the offset in board cells, which are one world unit wide. In a slot of scale 0.5,
        // a block 0.5 to the right of the slot's position gets offset 1.
        listBlockLocalPos[i] = (p - pos) / viewScale;
    }
    // Kept for TakeAsTap, which compares it with the point of release.
    pressWorld = camera ? camera->ScreenToWorldPoint(Vector3(Input::mousePosition)).xy() : Vector2();
    ScaleBlock(scaleSmall);
    SetBlockPos(GetFixedMousePos(), scaleSmall);
    if (ScaleUpAnim && isScaling) StopCoroutine(ScaleUpAnim);
    ScaleUpAnim = StartCoroutine(ScaleUpBlock());
    MainObjControl::Instant()->helpCtr->HideAllBlock();
}

// A steered or automatic piece takes faceMousePos as it is. Only a real pointer gets the touch
// distance, which holds the piece above the finger.
Vector2 PlaneView::GetFixedMousePos() const {
    if (isAuto || isSteered) return faceMousePos;
    const Vector2 world = camera->ScreenToWorldPoint(Vector3(Input::mousePosition)).xy();
    return {world.x, world.y + TouchDistance()};
}

float PlaneView::TouchDistance() const {
    if (!Options::On(Option::Snap) || !camera) return distanceTouch;
    // Twice the orthographic size is the view's height in world units, so this is pixels per cell:
    // 1600 pixels over a size of 8 give 100, or 50 points at density 2.
    const float cellPixels = static_cast<float>(Screen::height) / (2 * camera->orthographicSize);
    const float density = Screen::pixelDensity > 0 ? Screen::pixelDensity : 1;
    return cellPixels / density < smallCellPoints ? distanceTouchSmall : distanceTouch;
}

// Grows the copy from scaleSmall to scale while it follows the pointer. Until isScaling falls,
// Drag does nothing and a drop is refused. The loop also ends when the copy has been returned to
// the pool.
Routine PlaneView::ScaleUpBlock() {
    isScaling = true;
    float timer = 0;
    while (timer < duration && !listBlock.empty()) {
        timer += Time::deltaTime;
        const float s = scaleSmall + (scale - scaleSmall) * std::min(timer / duration, 1.0f);
        ScaleBlock(s);
        SetBlockPos(GetFixedMousePos(), s);
        co_await WaitForNextFrame{};
    }
    SetBlockPos(GetFixedMousePos(), scale);
    isScaling = false;
}

void PlaneView::SetBlockPos(Vector2 pos, float newScale) {
    // The offsets are meant for full scale and shrink in proportion below it; the cap stops the
    // blocks from spreading further apart than their cells.
    const float f = std::min(newScale, scale) / scale;
    for (size_t i = 0; i < listBlock.size() && i < listBlockLocalPos.size(); ++i)
        listBlock[i]->transform()->SetPosition(Vector3(pos + listBlockLocalPos[i] * f));
}

void PlaneView::ScaleBlock(float newScale) {
    for (CubeUnit* cube : listBlock) cube->transform()->localScale = {newScale, newScale, newScale};
}

void PlaneView::Drag() {
    if (state != State::Drag || listBlock.empty() || isScaling) return;
    SetBlockPos(GetFixedMousePos(), scale);
    CheckGround();
}

// Returns true when the piece does fit, contrary to the name, and leaves the anchor's cell in
// cellAcepted. Snapping to a neighbour is tried only for a piece the pointer moves.
bool PlaneView::IsInvalidGrid() {
    const Vector2 anchor = WorldOf(listBlock.front());
    cellAcepted.C = Mathf::RoundHalfEven(anchor.x);
    cellAcepted.R = Mathf::RoundHalfEven(anchor.y);
    if (grid->SlotFitsAt(selected, cellAcepted.R, cellAcepted.C)) return true;
    return Options::On(Option::Snap) && !isAuto && !isSteered && SnapToNeighbour(anchor);
}

// Tries the eight cells around the nearest one and takes the closest that fits. With the anchor at
// x 3.6, y 2.25 the nearest is row 2, column 4; column 3 scores 0.36 + 0.0625 = 0.4225 and row 3
// scores 0.16 + 0.5625 = 0.7225, so column 3 wins if both fit. If none fits, cellAcepted keeps the
// nearest cell.
bool PlaneView::SnapToNeighbour(Vector2 anchor) {
    const Vec2 nearest = cellAcepted;
    float best = 0;
    bool found = false;
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
            const Vec2 cell{nearest.R + dr, nearest.C + dc};
            const float dx = std::abs(anchor.x - static_cast<float>(cell.C));
            const float dy = std::abs(anchor.y - static_cast<float>(cell.R));
            // Half a cell past the neighbour's edge is a whole cell from its centre.
            if ((dr == 0 && dc == 0) || dx > 1 || dy > 1 || !grid->SlotFitsAt(selected, cell.R, cell.C)) continue;
            const float d = dx * dx + dy * dy;
            if (found && d >= best) continue;
            best = d;
            found = true;
            cellAcepted = cell;
        }
    if (!found) cellAcepted = nearest;
    return found;
}

void PlaneView::CheckGround() {
    if (!IsInvalidGrid()) {
        groundAcepted = false;
        grid->TurnOffAllFillLine();
        groundView->HideFromBlock(0);
        lastResetFillCel.reset();
        return;
    }
    groundAcepted = true;
    const SpriteData anchorData = listBlock.front()->myData;
    groundView->SetPattem(listBlock, cellAcepted.R, cellAcepted.C, anchorData);
    // The shadow is set on every call, but the line preview is rebuilt only when the cell changes.
    // Leaving the board or a cell that fits resets the memory, so coming back to the same cell
    // shows the preview again.
    if (lastResetFillCel && *lastResetFillCel == cellAcepted) return;
    grid->TurnOffAllFillLine();
    grid->CheckGridFillTest(listBlock, cellAcepted.R, cellAcepted.C, anchorData, scale);
    lastResetFillCel = cellAcepted;
}

// A release is first offered as a tap and otherwise drops the piece. The last test catches a copy
// still out with the button up but no release seen, and sends it home.
void PlaneView::CheckPlace() {
    if (isAuto || isSteered) return;
    if (Input::GetMouseButtonUp(0) && !listBlock.empty() && TakeAsTap()) return;
    if (Input::GetMouseButtonUp(0) && !listBlock.empty()) PlacePattemGround();
    if (state == State::Drag && !listBlock.empty() && !Input::GetMouseButton(0)) ResetPattemGround();
}

bool PlaneView::TakeAsTap() {
    PiecePicker* picker = MainObjControl::Instant()->piecePicker;
    if (!picker || !Options::On(Option::TapToPlace) || !camera) return false;
    const Vector2 release = camera->ScreenToWorldPoint(Vector3(Input::mousePosition)).xy();
    if ((release - pressWorld).Magnitude() > tapSlop) return false;
    if (ScaleUpAnim && isScaling) StopCoroutine(ScaleUpAnim);
    // A stopped routine never reaches its own last line, so the flag is cleared here; left set, it
    // would block later drags and drops.
    isScaling = false;
    // Also frees the drag state, without which the picker's Select would refuse, taking the piece
    // for one still under the pointer.
    StopSteering();
    picker->Select(selected);
    return true;
}

void PlaneView::PlacePattemGround() {
    CheckSelectedBlock();
    SetAllBlock();
    groundView->HideFromBlock(0);
    nextViewerCtr->CheckHelp();
    state = State::Free;
    isSteered = false;
}

void PlaneView::CheckSelectedBlock() {
    if (!groundAcepted || isScaling || !CheckPlaceInTuto()) {
        PlaceFail();
        return;
    }
    // The board's blocks start their glide where the copy's blocks are now, so the positions are
    // saved before PlacePattemGround returns the copy to the pool.
    std::vector<Vector2> from;
    from.reserve(listBlock.size());
    for (const CubeUnit* copy : listBlock) from.push_back(WorldOf(copy));
    if (Drop(selected, cellAcepted.R, cellAcepted.C, from) != rules::Refusal::None) PlaceFail();
}

// Nothing on the board or in the tray view changes until the game has accepted the move, so a
// refusal needs no undoing here. Cells without a start point in from begin at their own place;
// with from empty the distance, and so the glide time, is 0.
rules::Refusal PlaneView::Drop(int slot, int row, int col, const std::vector<Vector2>& from) {
    const bool tutorial = MainState::typePlay == MainState::TypePlay::Tutorial;
    const rules::Refusal refusal = grid->Place(slot, row, col, tutorial ? rules::Mode::Tutorial : rules::Mode::Normal);
    if (refusal != rules::Refusal::None) return refusal;
    const rules::Outcome& move = *grid->pendingMove;
    const auto cellOf = [](rules::Cell k) { return Vector2{static_cast<float>(k.c), static_cast<float>(k.r)}; };
    const auto startOf = [&](size_t i) { return i < from.size() ? from[i] : cellOf(move.cells[i]); };
    // The anchor block's distance sets one time for the whole piece, so all its blocks land
    // together.
    const float dropTime =
        std::min((startOf(0) - cellOf(move.cells.front())).Magnitude() / speedMoveDrop, kLongestDrop);
    const SpriteData colour = grid->colorCtr->GetSpriteData(move.colour);
    std::vector<CubeUnit*> placed;
    placed.reserve(move.cells.size());
    for (size_t i = 0; i < move.cells.size(); ++i) {
        const rules::Cell k = move.cells[i];
        CubeUnit* block = pattemCreater->CreateABlock(startOf(i), scale);
        grid->grid(k.r, k.c) = block;
        block->row = k.r;
        block->col = k.c;
        block->SetSprite(colour);
        placed.push_back(block);
        block->DropDown(startOf(i), cellOf(k), dropTime);
    }
    bool isCollect = false;
    grid->CheckGrid(placed, dropTime, isCollect);
    NextViewer* shown = nextViewerCtr->listView[static_cast<size_t>(slot)];
    // The slot must be emptied and set to Null before UpdatePattems, which reads the slots' states
    // to decide whether to bring in the next set.
    shown->SetAllBlock();
    shown->state = NextViewer::State::Null;
    if (tutorial) {
        MainObjControl::Flow().TutorialNext();
    } else {
        nextViewerCtr->UpdatePattems();
        nextViewerCtr->CheckImpossiblePattem();
    }
    PlayMoveSound(isCollect);
    return rules::Refusal::None;
}

void PlaneView::PlayMoveSound(bool isCollect) {
    if (isCollect) {
        timeCollectMiss = 0;
        timeCollect += 1;
        MainObjControl::Flow().PlaySound(kCollectSounds[timeCollect % 5]);
        return;
    }
    // Five drops in a row without a clear keep the streak and the sixth ends it. Any clear sets
    // the misses back to 0.
    timeCollectMiss += 1;
    if (timeCollectMiss == kMissesEndingStreak) timeCollect = 0;
    MainObjControl::Flow().PlaySound(TypeAudio::SoundStop);
}

// Objects only to moves the tutorial forbids; other refusals are left for Drop to report.
bool PlaneView::CheckPlaceInTuto() const {
    if (MainState::typePlay != MainState::TypePlay::Tutorial) return true;
    return grid->game->Check({selected, cellAcepted.R, cellAcepted.C}, rules::Mode::Tutorial) !=
           rules::Refusal::TutorialRule;
}

// Needs the copy still in listBlock, because the flight home starts from its blocks' positions.
// Callers return the copy to the pool afterwards.
void PlaneView::PlaceFail() {
    nextViewerCtr->listView[static_cast<size_t>(selected)]->ShowAllBlock(listBlock);
    if (MainState::typePlay == MainState::TypePlay::Tutorial) {
        MainObjControl::Flow().TutorialStartFinger();
        grid->TurnOffAllFillLine();
    }
}

void PlaneView::ResetPattemGround() {
    groundView->HideFromBlock(0);
    nextViewerCtr->CheckHelp();
    grid->TurnOffAllFillLine();
    PlaceFail();
    SetAllBlock();
    state = State::Free;
}

// A piece held by the picker is put back in its slot without a flight; a piece under the pointer
// flies home.
void PlaneView::GomeHomeResetAll() {
    if (PiecePicker* picker = MainObjControl::Instant()->piecePicker; picker && picker->Holding()) {
        picker->PutDown();
        return;
    }
    if (state != State::Drag) return;
    PlaceFail();
    SetAllBlock();
    grid->TurnOffAllFillLine();
    groundView->HideFromBlock(0);
    nextViewerCtr->CheckHelp();
    state = State::Free;
}

void PlaneView::SetAllBlock() {
    for (CubeUnit* cube : listBlock) {
        cube->SetLayer(GameDefine::freeLayer);
        pattemCreater->SetCube(cube);
    }
    listBlock.clear();
}

void PlaneView::Reset() {
    timeCollectMiss = 0;
    timeCollect = 0;
}

// The reverse of GetFixedMousePos and SetBlockPos at full scale: the pointer position that brings
// the anchor block to the given cell. It uses the offsets of the last piece taken up.
Vector2 PlaneView::PointerFor(int row, int col) const {
    const Vector2 anchorOffset = listBlockLocalPos.empty() ? Vector2() : listBlockLocalPos.front();
    return {static_cast<float>(col) - anchorOffset.x, static_cast<float>(row) - anchorOffset.y - TouchDistance()};
}

void PlaneView::Steer(const std::vector<CubeUnit*>& listBlock0, Vector2 pos, SpriteData data, int select,
                      float viewScale, Vec2 cell) {
    // Set before SetPattem, which already asks GetFixedMousePos for a position and would otherwise
    // use the pointer.
    isSteered = true;
    SetPattem(listBlock0, pos, data, select, viewScale);
    if (ScaleUpAnim && isScaling) StopCoroutine(ScaleUpAnim);
    isScaling = false;
    ScaleBlock(scale);
    // The copy is there only to carry the cell and the layout; what the player sees on the board
    // is the shadow and the preview.
    for (CubeUnit* cube : listBlock) cube->SetAlpha(0);
    SteerTo(cell);
}

void PlaneView::SteerTo(Vec2 cell) {
    if (!isSteered || listBlock.empty()) return;
    const Vector2 anchorOffset = listBlockLocalPos.front();
    // Taking off the anchor's offset puts the anchor block exactly on the cell, so the rounding in
    // IsInvalidGrid gives that same cell back.
    faceMousePos = {static_cast<float>(cell.C) - anchorOffset.x, static_cast<float>(cell.R) - anchorOffset.y};
    SetBlockPos(faceMousePos, scale);
    CheckGround();
}

// Removes the copy, shadow and preview without a flight home, so the caller has to show the piece
// in its slot again.
void PlaneView::StopSteering() {
    SetAllBlock();
    groundView->HideFromBlock(0);
    grid->TurnOffAllFillLine();
    lastResetFillCel.reset();
    nextViewerCtr->CheckHelp();
    state = State::Free;
    isSteered = false;
}

}  // namespace tessera
