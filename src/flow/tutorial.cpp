// The first-run tutorial's boards, deals and finger loop.
#include "flow/tutorial.hpp"

#include <algorithm>
#include <array>

#include "board/color_control.hpp"
#include "board/cube_unit.hpp"
#include "board/grid.hpp"
#include "board/in_game_script.hpp"
#include "board/settings.hpp"
#include "game/main_canvas.hpp"
#include "game/main_obj_control.hpp"
#include "game/main_state.hpp"
#include "pieces/next_viewer.hpp"
#include "pieces/next_viewer_control.hpp"
#include "pieces/pattem_creater.hpp"
#include "rules/tutorial.hpp"

namespace tessera {
namespace {

constexpr size_t kMiddleSlot = 1;
// The finger comes in from a little right of and below the piece before each press.
constexpr Vector2 kApproachOffset = {0.5f, -0.5f};

Vector2 GapOf(int board) {
    const rules::Point gap = rules::TutorialGap(board);
    return {gap.x, gap.y};
}

Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
Vector3 At(Vector2 p, float z) { return {p.x, p.y, z}; }

}  // namespace

void Tutorial::Preload() {
    if (MainState::typePlay != MainState::TypePlay::Tutorial) return;
    grid = MainObjControl::Instant()->grid;
    finger->SetActive(false);
    normalScale = {0.8f, 0.8f, 1};
    smallScale = {0.66f, 0.66f, 1};
}

void Tutorial::Show() {
    state = State::Step0;
    finger->SetActive(false);
    Next();
}

void Tutorial::Next() {
    switch (state) {
        case State::Step0:
            OpenMap1();
            state = State::Step1;
            break;
        case State::Step1:
            StartCoroutine(WaitOpenMap2());
            state = State::Step2;
            break;
        case State::Step2:
            StartCoroutine(WaitOpenMap3());
            state = State::Step3;
            MainState::typePlay = MainState::TypePlay::Normal;
            break;
        case State::Step3: break;
    }
}

void Tutorial::StopFinger() {
    if (!FingerMove) return;
    fingerHeld_ = true;
    finger->SetActive(false);
}

void Tutorial::StartFinger() {
    if (!FingerMove) return;
    finger->SetActive(true);
    fingerHeld_ = false;
}

void Tutorial::Abandon() {
    StopAllCoroutines();
    EndFingerLoop();
    // With both boards solved, a game of the player's own in place of the third board means the
    // tutorial is done.
    if (state == State::Step3) Settings::SetTimePlay(1);
}

void Tutorial::OpenMap1() {
    LoadMap1();
    DealToMiddleSlot();
    StartFingerLoop(GapOf(1));
}

void Tutorial::OpenMap2() {
    LoadMap2();
    DealToMiddleSlot();
    MainObjControl::Instant()->nextViewerCtr->listView[kMiddleSlot]->rotateTime = 1;
    StartFingerLoop(GapOf(2));
}

void Tutorial::OpenMap3() {
    EndFingerLoop();
    InGameScript* display = MainCanvas::Main()->inGameScript;
    // Still on the lesson's board, so that a count-up stopped here stores none of its points.
    display->ResetScore();
    LoadMap3();
    // From the third board on the player's own game is kept and the tutorial is not offered again.
    Settings::SetTimePlay(1);
    display->ResetBest();
    display->lastBest = 0;
    // The stored best is 0 from here on; the best shown says so too, rather than keeping the
    // tutorial's points until the next count-up.
    display->ShowBest(0);
    display->FixSizeBestText(0);
    DealToMiddleSlot();
}

void Tutorial::LoadMap1() { LoadMap(1); }
void Tutorial::LoadMap2() { LoadMap(2); }
// Board 3 starts the game the player goes on with, recorded from its scripted start.
void Tutorial::LoadMap3() { LoadMap(3); }

void Tutorial::LoadMap(int board) {
    if (board == rules::kTutorialBoards) grid->NewGame(rules::Start::Tutorial);
    else grid->game->LayOutTutorial(board);
    StartCoroutine(PopIn(grid->ShowBoard(), GapOf(board)));
}

Routine Tutorial::PopIn(std::vector<CubeUnit*> blocks, Vector2 gap) {
    std::vector<float> delays;
    float last = 0;
    for (const CubeUnit* block : blocks) {
        delays.push_back((block->GetCorrectPos() - gap).Magnitude() * delayPopInPerCell);
        last = std::max(last, delays.back());
    }
    for (float elapsed = 0;; elapsed += Time::deltaTime) {
        for (size_t i = 0; i < blocks.size(); ++i) {
            const float t = std::clamp((elapsed - delays[i]) / durationPopIn, 0.0f, 1.0f);
            const float size = popInCurve.Evaluate(t);
            blocks[i]->transform()->localScale = {size, size, 1};
        }
        if (elapsed >= last + durationPopIn) break;
        co_await WaitForNextFrame{};
    }
}

void Tutorial::DealToMiddleSlot() {
    NextViewerControl* tray = MainObjControl::Instant()->nextViewerCtr;
    tray->ShowPiece(static_cast<int>(kMiddleSlot));
    tray->listView[kMiddleSlot]->state = NextViewer::State::Show;
}

Routine Tutorial::WaitOpenMap2() {
    co_await WaitForSeconds(kBoardDelay);
    OpenMap2();
}

Routine Tutorial::WaitOpenMap3() {
    co_await WaitForSeconds(kBoardDelay);
    OpenMap3();
}

void Tutorial::StartFingerLoop(Vector2 targetPos) {
    EndFingerLoop();
    finger->SetActive(true);
    FingerMove = StartCoroutine(StartMoveFinger(targetPos));
}

void Tutorial::EndFingerLoop() {
    StopCoroutine(FingerMove);
    FingerMove = {};
    fingerHeld_ = false;
    finger->SetActive(false);
}

std::array<Tutorial::FingerStep, Tutorial::kFingerSteps> Tutorial::FingerLoop(Vector2 targetPos) const {
    const Vector2 startPos = MainObjControl::Instant()->nextViewerCtr->listView[kMiddleSlot]->Position();
    const Vector2 preStart = startPos + kApproachOffset;
    return {{
        {durationMoveShort, preStart, startPos, normalScale, normalScale},
        {durationHold, startPos, startPos, normalScale, normalScale},
        {durationScale, startPos, startPos, normalScale, smallScale},
        {durationHold, startPos, startPos, smallScale, smallScale},
        {durationMoveUp, startPos, targetPos, smallScale, smallScale},
        {durationScale, targetPos, targetPos, smallScale, normalScale},
        {durationHold, targetPos, targetPos, normalScale, normalScale},
        {durationMoveDown, targetPos, preStart, normalScale, normalScale},
        {durationRest, preStart, preStart, normalScale, normalScale},
    }};
}

void Tutorial::PlaceFinger(const FingerStep& step, float t) {
    Transform* hand = finger->transform;
    hand->SetPosition(At(Lerp(step.fromPos, step.toPos, t), hand->position().z));
    hand->localScale = Lerp(step.fromScale, step.toScale, t);
}

// One routine for the whole loop, so that stopping it leaves nothing of it running. The steps
// are taken afresh every frame: a resized window moves the tray under the finger's path.
Routine Tutorial::StartMoveFinger(Vector2 targetPos) {
    for (;;) {
        for (size_t k = 0; k < kFingerSteps; ++k) {
            const float duration = FingerLoop(targetPos)[k].duration;
            float timer = 0;
            while (timer < duration) {
                // While the player holds the piece, time stands still for the finger.
                if (!fingerHeld_) {
                    timer += Time::deltaTime;
                    PlaceFinger(FingerLoop(targetPos)[k], std::min(timer / duration, 1.0f));
                }
                co_await WaitForNextFrame{};
            }
            PlaceFinger(FingerLoop(targetPos)[k], 1);
        }
    }
}

}  // namespace tessera
