// Holding a tray piece by key or tap: selection, the lift in the slot, the shadow's moves and the
// drop handed to the drag controller.
#include "pieces/piece_picker.hpp"

#include <limits>

#include "board/cube_unit.hpp"
#include "board/grid.hpp"
#include "game/main_obj_control.hpp"
#include "game/main_state.hpp"
#include "game/options.hpp"
#include "pieces/colider_ctr.hpp"
#include "pieces/next_viewer.hpp"
#include "pieces/next_viewer_control.hpp"
#include "pieces/plane_view.hpp"

namespace tessera {
namespace {
// Anchors a shadow is looked for at: every cell a piece of up to five cells can reach from.
constexpr int kAnchorReach = 4;

// Keeps one tray slot selected in held and steers the drag controller's copy of its piece without
// a pointer drag. Select lifts the piece, MoveShadow and ShowShadowNear look for an anchor cell
// where it fits, and ShowShadow passes that cell to the drag controller. Drop then uses the same
// placing path as a released drag. The shadow's cell is read back from the drag controller and not
// stored here, so the two cannot disagree.
Vec2 CellAt(Vector2 world) { return {Mathf::RoundHalfEven(world.y), Mathf::RoundHalfEven(world.x)}; }
}  // namespace

void PiecePicker::Start() {
    MainObjControl* registry = MainObjControl::Instant();
    planeView = registry->planeViewCrt;
    tray = registry->nextViewerCtr;
    grid = registry->grid;
}

NextViewer* PiecePicker::Slot(int index) const {
    return index >= 0 && index < 3 ? tray->listView[static_cast<size_t>(index)] : nullptr;
}

bool PiecePicker::Pickable(int index) const {
    const NextViewer* slot = Slot(index);
    return slot && slot->state == NextViewer::State::Show && !slot->listBlock.empty() &&
           MainState::state == MainState::State::Ingame;
}

std::optional<Vec2> PiecePicker::ShadowCell() const {
    if (!Holding() || !planeView->isSteered || !planeView->groundAcepted) return std::nullopt;
    return planeView->cellAcepted;
}

// A rise of 0 puts the blocks back at rest. The touch areas are set from the resting layout
// whatever the rise, so a lifted piece is still pressed at its usual place.
void PiecePicker::PlaceInSlot(NextViewer& slot, float rise) {
    for (size_t i = 0; i < slot.listBlock.size() && i < slot.listBlockPos.size(); ++i)
        slot.listBlock[i]->transform()->SetPosition(Vector3(slot.listBlockPos[i] + Vector2(0, rise)));
    MainObjControl::Instant()->coliderCtr->SetColider(slot.index, slot.listColiderInfor);
}

bool PiecePicker::Select(int slot) {
    if (slot == held) {
        PutDown();
        return true;
    }
    if (!Pickable(slot)) return false;
    // A piece dragged by the pointer is not taken from under it.
    if (planeView->state == PlaneView::State::Drag && !planeView->isSteered) return false;
    // Must come before held changes, since PutDown lowers the piece that held names and then
    // resets it to -1.
    PutDown();
    held = slot;
    Slot(slot)->SettleForPickUp();
    PlaceInSlot(*Slot(slot), lift);
    MainObjControl::Flow().ClosePauseIfShown();
    if (MainState::typePlay == MainState::TypePlay::Tutorial) MainObjControl::Flow().TutorialStopFinger();
    return true;
}

void PiecePicker::SelectNext() {
    for (int step = 1; step <= 3; ++step) {
        // With nothing held the steps try slots 0, 1, 2; with slot 1 held they try 2, 0 and then 1
        // itself, which the next test skips.
        const int next = ((held < 0 ? -1 : held) + step) % 3;
        if (next != held && Pickable(next)) {
            Select(next);
            return;
        }
    }
}

void PiecePicker::PutDown() {
    if (!Holding()) return;
    if (planeView->isSteered) planeView->StopSteering();
    if (NextViewer* slot = Slot(held); slot && !slot->listBlock.empty()) PlaceInSlot(*slot, 0);
    held = -1;
    if (MainState::typePlay == MainState::TypePlay::Tutorial) MainObjControl::Flow().TutorialStartFinger();
}

// The first call builds the steered copy from the slot's blocks; later calls only move it. The
// slot must hold a piece. The lift does not shift the shadow: it is in every block's offset, and
// SteerTo subtracts the anchor's offset again.
void PiecePicker::ShowShadow(Vec2 cell) {
    NextViewer* slot = Slot(held);
    if (planeView->isSteered) planeView->SteerTo(cell);
    else planeView->Steer(slot->listBlock, slot->Position(), slot->listBlock.front()->myData, held, slot->scale, cell);
}

// Cells where the piece does not fit are jumped over: from column 2 moving right, with 3 and 4
// refused and 5 fitting, the shadow goes to 5. If nothing fits that way it stays where it is. At
// least one of the steps must be non-zero, because only movement brings the scan to its limit.
void PiecePicker::MoveShadow(int dRow, int dCol) {
    if (!Holding()) return;
    const std::optional<Vec2> from = ShadowCell();
    if (!from) {
        if (const std::optional<rules::Cell> first = grid->SlotFirstFit(held)) ShowShadow(Vec2{first->r, first->c});
        return;
    }
    for (Vec2 cell{from->R + dRow, from->C + dCol}; std::abs(cell.R - from->R) <= grid->numberRow + kAnchorReach &&
                                                    std::abs(cell.C - from->C) <= grid->numberCol + kAnchorReach;
         cell = {cell.R + dRow, cell.C + dCol})
        if (grid->SlotFitsAt(held, cell.R, cell.C)) {
            ShowShadow(cell);
            return;
        }
}

// Compares the piece's centre, not its anchor, with the tapped cell. For three blocks at column
// offsets 0, 1 and 2 the centre is (0 + 1 + 2) / 3 = 1, so a tap on column 5 favours anchor column
// 4.
void PiecePicker::ShowShadowNear(Vec2 cell) {
    if (!Holding()) return;
    const std::vector<CubeUnit*>& blocks = Slot(held)->listBlock;
    // The piece's centre, in cells from its anchor.
    float sumRow = 0, sumCol = 0;
    for (const CubeUnit* cube : blocks) {
        sumRow += static_cast<float>(cube->indexRow - blocks.front()->indexRow);
        sumCol += static_cast<float>(cube->indexCol - blocks.front()->indexCol);
    }
    const float centreRow = sumRow / static_cast<float>(blocks.size());
    const float centreCol = sumCol / static_cast<float>(blocks.size());
    std::optional<Vec2> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (int r = -kAnchorReach; r < grid->numberRow + kAnchorReach; ++r)
        for (int c = -kAnchorReach; c < grid->numberCol + kAnchorReach; ++c) {
            if (!grid->SlotFitsAt(held, r, c)) continue;
            const float dr = static_cast<float>(r) + centreRow - static_cast<float>(cell.R);
            const float dc = static_cast<float>(c) + centreCol - static_cast<float>(cell.C);
            const float d = dr * dr + dc * dc;
            // The strict comparison keeps the first of equally near anchors, which is the one in
            // the lowest row, then the lowest column.
            if (d < bestDistance) {
                bestDistance = d;
                best = Vec2{r, c};
            }
        }
    if (best) ShowShadow(*best);
}

void PiecePicker::Drop() {
    if (!ShadowCell()) return;
    // Cleared before placing, because the drop may deal a new set or end the game, and the picker
    // must not count the slot as held by then.
    held = -1;
    planeView->PlacePattemGround();
}

// False leaves the press to the caller, as when the pressed slot has no piece that can be picked
// up.
bool PiecePicker::TakePress(int slot) {
    if (!Holding() || !Options::On(Option::TapToPlace)) return false;
    if (slot == held) PutDown();
    else if (!Select(slot)) return false;
    return true;
}

void PiecePicker::Update() {
    if (!Holding() || !Options::On(Option::TapToPlace) || !Input::GetMouseButtonUp(0) || !planeView->camera) return;
    if (MainState::state != MainState::State::Ingame) return;
    const Vec2 cell = CellAt(planeView->camera->ScreenToWorldPoint(Vector3(Input::mousePosition)).xy());
    if (cell.R < 0 || cell.C < 0 || cell.R >= grid->numberRow || cell.C >= grid->numberCol) return;
    if (const std::optional<Vec2> shadow = ShadowCell()) {
        const std::vector<CubeUnit*>& blocks = Slot(held)->listBlock;
        // A block's offset from the anchor block plus the shadow's anchor gives its board cell:
        // anchor (3, 4) and offset (1, 0) cover (4, 4).
        for (const CubeUnit* cube : blocks)
            if (Vec2{shadow->R + cube->indexRow - blocks.front()->indexRow,
                     shadow->C + cube->indexCol - blocks.front()->indexCol} == cell) {
                Drop();
                // Leaves the loop at once, since a successful drop empties the list that blocks
                // refers to.
                return;
            }
    }
    ShowShadowNear(cell);
}

}  // namespace tessera
