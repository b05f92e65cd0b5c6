// The first-run tutorial's boards, deals and finger loop.
#include "flow/tutorial.hpp"

#include <algorithm>
#include <array>

#include "board/color_control.hpp"
#include "board/cube_unit.hpp"
#include "board/grid.hpp"
#include "board/in_game_script.hpp"
#include "game/main_canvas.hpp"
#include "game/main_obj_control.hpp"
#include "game/main_state.hpp"
#include "pieces/next_viewer.hpp"
#include "pieces/next_viewer_control.hpp"
#include "pieces/pattem_creater.hpp"

namespace tessera {
namespace {

constexpr int kEmpty = -1;
constexpr size_t kMiddleSlot = 1;
// The middle cell of each of the first two boards' gaps: where the finger takes the piece.
constexpr Vector2 kMap1Target = {3, 3};
constexpr Vector2 kMap2Target = {2, 4};
// The centre of board 3's square hole, where its blocks grow in from.
constexpr Vector2 kMap3Centre = {3.5f, 3.5f};
// The finger comes in from a little right of and below the piece before each press.
constexpr Vector2 kApproachOffset = {0.5f, -0.5f};

// Board 1: columns 2 to 4 of every row but row 3; I1 lying along row 3 completes the three columns.
int Map1(int r, int c) {
    if (c < 2 || c > 4 || r == 3) return kEmpty;
    switch (r) {
        case 2: case 4: case 7: return 2;
        case 6: return 3;
        default: return c == 3 && r <= 3 ? 1 : 5;
    }
}

// Board 2: rows 3 to 5 but column 2; I1 standing in column 2 completes the three rows.
int Map2(int r, int c) {
    if (r < 3 || r > 5 || c == 2) return kEmpty;
    if (c <= 4) return 4;
    return r == 4 ? 2 : 5;
}

// Board 3: the cross of rows 3, 4 and columns 3, 4 around a 2 × 2 hole that O1 fills.
int Map3(int r, int c) {
    const bool inRows = r == 3 || r == 4;
    const bool inCols = c == 3 || c == 4;
    if (!inRows && !inCols) return kEmpty;
    if (inRows && inCols) return kEmpty;
    if (r == 5) return 3;
    if (r == 1 || r == 2) return r == 1 && c == 5 ? 1 : 2;
    return c == 5 && r <= 5 ? 1 : 5;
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
        case State::Step3:
            break;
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
}

void Tutorial::OpenMap1() {
    LoadMap1();
    DealToMiddleSlot(Types::I1, 0);
    StartFingerLoop(kMap1Target);
}

void Tutorial::OpenMap2() {
    LoadMap2();
    DealToMiddleSlot(Types::I1, 1);
    MainObjControl::Instant()->nextViewerCtr->listView[kMiddleSlot]->rotateTime = 1;
    StartFingerLoop(kMap2Target);
}

void Tutorial::OpenMap3() {
    EndFingerLoop();
    LoadMap3();
    InGameScript* display = MainCanvas::Main()->inGameScript;
    display->ResetScore();
    display->ResetBest();
    display->lastBest = 0;
    // The stored best is 0 from here on; the best shown says so too, rather than keeping the
    // tutorial's points until the next count-up.
    display->ShowBest(0);
    display->FixSizeBestText(0);
    DealToMiddleSlot(Types::O1, 0);
}

void Tutorial::LoadMap1() { LoadMap(Map1, kMap1Target); }
void Tutorial::LoadMap2() { LoadMap(Map2, kMap2Target); }
void Tutorial::LoadMap3() { LoadMap(Map3, kMap3Centre); }

void Tutorial::LoadMap(BoardPattern pattern, Vector2 gap) {
    MainObjControl* registry = MainObjControl::Instant();
    std::vector<CubeUnit*> laid;
    for (int r = 0; r < grid->numberRow; ++r)
        for (int c = 0; c < grid->numberCol; ++c) {
            const int colour = pattern(r, c);
            if (colour == kEmpty) continue;
            CubeUnit* block = registry->pattemCreater->CreateABlock({static_cast<float>(c), static_cast<float>(r)}, 1);
            grid->grid(r, c) = block;
            block->SetSprite(registry->colorControl->GetSpriteData(colour));
            block->row = r;
            block->col = c;
            laid.push_back(block);
        }
    StartCoroutine(PopIn(std::move(laid), gap));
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

void Tutorial::DealToMiddleSlot(Types type, int turns) {
    MainObjControl* registry = MainObjControl::Instant();
    NextViewer* slot = registry->nextViewerCtr->listView[kMiddleSlot];
    slot->SetPattem(registry->pattemCreater->Create(type, slot->Position(), slot->scale), type, turns);
    slot->state = NextViewer::State::Show;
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
    const Vector2 startPos = MainObjControl::Instant()->nextViewerCtr->listView[kMiddleSlot]->Position();
    finger->SetActive(true);
    FingerMove = StartCoroutine(StartMoveFinger(startPos, targetPos));
}

void Tutorial::EndFingerLoop() {
    StopCoroutine(FingerMove);
    FingerMove = {};
    fingerHeld_ = false;
    finger->SetActive(false);
}

std::array<Tutorial::FingerStep, 9> Tutorial::FingerLoop(Vector2 startPos, Vector2 targetPos) const {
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

// One routine for the whole loop, so that stopping it leaves nothing of it running.
Routine Tutorial::StartMoveFinger(Vector2 startPos, Vector2 targetPos) {
    const std::array<FingerStep, 9> loop = FingerLoop(startPos, targetPos);
    for (;;) {
        for (const FingerStep& step : loop) {
            float timer = 0;
            while (timer < step.duration) {
                // While the player holds the piece, time stands still for the finger.
                if (!fingerHeld_) {
                    timer += Time::deltaTime;
                    PlaceFinger(step, std::min(timer / step.duration, 1.0f));
                }
                co_await WaitForNextFrame{};
            }
            PlaceFinger(step, 1);
        }
    }
}

}  // namespace tessera
