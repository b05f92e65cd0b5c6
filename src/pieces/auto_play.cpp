// The self-play routine: one move reads top to bottom as a player's pick-up, drag and drop, at
// the pace of game time so that the time scale speeds it up with everything else.
#include "pieces/auto_play.hpp"

#include <algorithm>

#include "board/cube_unit.hpp"
#include "board/grid.hpp"
#include "game/main_obj_control.hpp"
#include "game/main_state.hpp"
#include "pieces/next_viewer.hpp"
#include "pieces/next_viewer_control.hpp"
#include "pieces/plane_view.hpp"

namespace tessera {
namespace {
// Game seconds of each pause of a move, and of the pointer's glide to the target.
constexpr float kFirstWait = 1.0f;
constexpr float kHoldBeforeMove = 0.4f;
constexpr float kPointerGlide = 0.7f;
constexpr float kAfterDrop = 2.2f;
constexpr float kBetweenMoves = 1.0f;
// After a game over: the panel has been read before try again is pressed, and the new game has
// been dealt before the next pick-up.
constexpr float kBeforeTryAgain = 8.5f;
constexpr float kAfterTryAgain = 2.0f;
}  // namespace

void AutoPlay::Start() {
    Time::timeScale = timeScale;
    MainObjControl* registry = MainObjControl::Instant();
    grid = registry->grid;
    nextViewerCtr = registry->nextViewerCtr;
    planeView = registry->planeViewCrt;
    planeView->isAuto = true;
    MainObjControl::Flow().MarkGameOverPanelAuto();
    StartCoroutine(StartAuto());
}

int AutoPlay::ChooseSlot() const {
    for (int k = 0; k < 2; ++k) {
        const NextViewer* slot = nextViewerCtr->listView[static_cast<size_t>(k)];
        if (slot->state == NextViewer::State::Show && !grid->SlotFitsNowhere(k)) return k;
    }
    // The last slot is taken untested: after a move the tray has already ended the game when no
    // piece fits, so a piece still here is the one that does.
    const NextViewer* last = nextViewerCtr->listView[2];
    return last->state != NextViewer::State::Null && !last->listBlock.empty() ? 2 : -1;
}

bool AutoPlay::TrayReady() const {
    const bool settled = std::none_of(nextViewerCtr->listView.begin(), nextViewerCtr->listView.end(),
                                      [](const NextViewer* slot) { return slot->isScaling || slot->isRunningHome; });
    return settled && ChooseSlot() >= 0;
}

Routine AutoPlay::StartAuto() {
    co_await WaitForSeconds(kFirstWait);
    for (;;) {
        // After try again the new game deals its first set a moment later; until then there is
        // nothing to pick up.
        while (!TrayReady()) co_await WaitForNextFrame{};
        PickUp(*nextViewerCtr->listView[static_cast<size_t>(ChooseSlot())]);
        co_await WaitForSeconds(kHoldBeforeMove);

        pointerStart_ = planeView->faceMousePos;
        pointerTarget_ = {static_cast<float>(target_.C) - offsets_.front().x,
                          static_cast<float>(target_.R) - offsets_.front().y};
        timer_ = 0;
        while (timer_ < kPointerGlide) {
            timer_ += Time::deltaTime;
            planeView->faceMousePos =
                pointerStart_ + (pointerTarget_ - pointerStart_) * std::min(timer_ / kPointerGlide, 1.0f);
            co_await WaitForNextFrame{};
        }
        Drop();
        co_await WaitForSeconds(kAfterDrop);

        if (MainState::GetState() == MainState::State::GameOver) {
            Log::Info("Wait game over");
            co_await WaitForSeconds(kBeforeTryAgain);
            MainObjControl::Flow().PressTryAgain();
            co_await WaitForSeconds(kAfterTryAgain);
        }
        Clear();
        co_await WaitForSeconds(kBetweenMoves);
    }
}

void AutoPlay::PickUp(NextViewer& slot) {
    const Vector2 home = slot.Position();
    const Vector2 held = {home.x, home.y + planeView->distanceTouch};
    planeView->selected = slot.index;
    planeView->faceMousePos = held;
    planeView->SetPattem(slot.listBlock, home, slot.listBlock.front()->myData, slot.index, slot.scale);
    offsets_.clear();
    for (const CubeUnit* cube : slot.listBlock)
        offsets_.push_back((cube->transform()->position().xy() - home) / slot.scale);
    slot.HideAllBlock();
    planeView->faceMousePos = held;
    const std::optional<rules::Cell> place = grid->SlotFirstFit(slot.index);
    target_ = place ? Vec2(place->r, place->c) : Vec2();
}

void AutoPlay::Drop() {
    planeView->faceMousePos = pointerTarget_;
    // The drag controller has snapped the copy this frame; these are the conditions under which
    // it lets the drop land rather than send the piece home.
    if (planeView->groundAcepted && !planeView->isScaling) ++moves;
    planeView->PlacePattemGround();
}

void AutoPlay::Clear() {
    offsets_.clear();
    target_ = Vec2();
    timer_ = 0;
    pointerStart_ = Vector2();
    pointerTarget_ = Vector2();
}

}  // namespace tessera
