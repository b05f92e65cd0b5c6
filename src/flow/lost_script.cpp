// The game-over panel's entrance, count-up, exit and share.
#include "flow/lost_script.hpp"

#include <algorithm>

#include "board/grid.hpp"
#include "board/in_game_script.hpp"
#include "board/settings.hpp"
#include "effects/effect_control.hpp"
#include "flow/ads_crt.hpp"
#include "flow/fader_control.hpp"
#include "flow/main_audio.hpp"
#include "flow/screen_ctr.hpp"
#include "game/main_canvas.hpp"
#include "game/main_obj_control.hpp"
#include "game/main_state.hpp"
#include "game/options.hpp"
#include "pieces/colider_ctr.hpp"
#include "pieces/next_viewer_control.hpp"
#include "pieces/plane_view.hpp"
#include "pieces/show_help_ctr.hpp"
#include "platform/android/java_object.hpp"

namespace tessera {
namespace {

// The panel runs as a chain of timed routines. `GameOver` copies the score and starts
// `WaitSwitch`, which hands over to the fader and to `WaitState`; that one staggers the boxes, the
// count-up and the buttons, then opens try again. `TryAgainButton` starts `AnimOut`, whose closing
// fade calls `Next` to restart through `MainCanvas`. The routines share `score`, `pressed` and the
// global game state, and `Reset` must have put the parts at their idle scales before the next
// entrance.
const Vector3 kOne = {1, 1, 1};
const Vector3 kZero = {0, 0, 0};

void PlaySound(TypeAudio type) { MainAudio::Main()->PlaySound(type); }

void StopSound(TypeAudio type) { MainAudio::Main()->StopSound(type); }

}  // namespace

std::string StoreDetailsAddress(const std::string& storeAddress) {
    return storeAddress + "/store/apps/details?id=" + engine::Application::identifier;
}

void LostScript::Preload() {
    SetActive(false);
    startScale = {0.1f, 1, 1};
}

void LostScript::Reset() {
    scoreText->text = std::to_string(0);  // a literal here trips g++ 12's false -Wrestrict
    SetActive(false);
    pressed = false;
    for (GameObject* button : {playButton, rateButton, soundButton, shareButton})
        button->transform->localScale = startScale;
    for (GameObject* button : {playButton, shareButton, rateButton, soundButton}) button->SetActive(false);
    if (leaderboardButton) {
        leaderboardButton->transform->localScale = startScale;
        leaderboardButton->SetActive(false);
    }
    // The boxes are hidden by scale alone, because the entrance only scales them up and never
    // activates them. The buttons and the new-best mark are deactivated instead, and `Pop` and
    // `ScoreUpAnim` switch those back on.
    for (GameObject* box : {scorePane, bestPanel, cup}) box->transform->localScale = kZero;
    EffectControl::FadeOutCanvasNow(gameoverImg);
    newObj->SetActive(false);
}

void LostScript::GameOver(bool isGray) {
    // With the flag at 0, `MainCanvas::EffectGrid` skips loading a save, so the next game gets a
    // fresh deal.
    Settings::SetContinue(0);
    SetActive(true);
    group->alpha = 0;
    // `Waiting` makes `TryAgainButton` refuse presses until `WaitState` has shown the last button.
    MainState::SetState(isAuto ? MainState::State::GameOver : MainState::State::Waiting);
    score = MainObjControl::Instant()->grid->game->score;
    StartCoroutine(WaitSwitch(isGray));
}

void LostScript::TryAgainButton() {
    // The state stays `GameOver` while the panel plays out, so `pressed` is what stops a second
    // `AnimOut`.
    if (MainState::state != MainState::State::GameOver || pressed) return;
    pressed = true;
    StartCoroutine(AnimOut());
}

void LostScript::shareText() { StartCoroutine(ShareAndroidText()); }

void LostScript::AnimScore() { StartCoroutine(ScoreUpAnim()); }

void LostScript::Next() { MainCanvas::Main()->Reset(true); }

void LostScript::SetScore(int value) { scoreText->text = std::to_string(value); }

void LostScript::SetBestScore() {
    bestText->text = std::to_string(std::max(MainCanvas::Main()->inGameScript->bestInt, score));
    // The width is read after the new text is set and halved because the text is centred. A fitted
    // width of 200 with `bonusCup` 10 gives −(200 × 0.5 × 0.45) − 10 = −55.
    cupRect->anchoredPosition.x = -(bestText->fittedWidth() * 0.5f * kBestPanelScale) - bonusCup;
}

void LostScript::SetActive(bool isActive) { gameObject->SetActive(isActive); }

int LostScript::CountUnit(int finalScore) {
    // Integer division aims at about 30 steps: 600 steps by 20, while 60 would give 2 and is
    // raised to 3. A score of 450 gives 15, lowered to 14, so the display runs 14, 28, 42 instead
    // of 15, 30, 45.
    const int unit = std::max(3, finalScore / 30);
    return unit == 15 || unit == 10 || unit == 5 ? unit - 1 : unit;
}

void LostScript::Pop(GameObject* obj) {
    obj->SetActive(true);
    if (Options::On(Option::CalmMotion)) {
        obj->transform->localScale = kOne;
        return;
    }
    StartCoroutine(EffectControl::ScaleInOut(obj->transform, kOne, {1.3f, 1.3f, 1.3f}, 0.3f));
}

void LostScript::Shrink(GameObject* obj) { StartCoroutine(EffectControl::Scale(obj->transform, kZero, 0.3f, nullptr)); }

Routine LostScript::WaitSwitch(bool isGray) {
    if (isGray) {
        co_await WaitForSeconds(1);
        PlaySound(TypeAudio::SoundLose);
        Grid* grid = MainObjControl::Instant()->grid;
        // Started on the grid, so the graying belongs to the board and runs beside this routine;
        // the fixed waits, 3.8 seconds in all, leave it time.
        grid->StartCoroutine(grid->StartGrayScale(false));
        co_await WaitForSeconds(2.8);
    } else {
        co_await WaitForSeconds(0.3);
    }
    AdsCrt::Instance()->ShowFull();
    SetBestScore();
    // Runs alongside the fade-in, so its delays count from the moment the panel starts to appear.
    StartCoroutine(WaitState());
    FaderControl* fader = MainCanvas::Main()->faderScript;
    fader->StartCoroutine(fader->StartFadeInPanelFix(group, nullptr));
}

Routine LostScript::WaitState() {
    co_await WaitForSeconds(0.25);
    StartCoroutine(EffectControl::FadeInCanvas(gameoverImg, 0.4f));
    StartCoroutine(EffectControl::Scale(scorePane->transform, {0.86f, 0.86f, 0.86f}, 0.45f, nullptr));
    co_await WaitForSeconds(0.1);
    // Not awaited: a long count goes on while the best score and the buttons come in, and may
    // outlast the entrance.
    StartCoroutine(ScoreUpAnim());
    co_await WaitForSeconds(0.2);
    const float best = kBestPanelScale;
    StartCoroutine(EffectControl::Scale(bestPanel->transform, {best, best, best}, 0.3f, nullptr));
    if (Options::On(Option::CalmMotion)) cup->transform->localScale = kOne;
    else StartCoroutine(EffectControl::ScaleInOut(cup->transform, kOne, {1.7f, 1.7f, 1.7f}, 0.5f));
    co_await WaitForSeconds(0.2);
    for (GameObject* button : {playButton, rateButton, soundButton, shareButton}) {
        Pop(button);
        // With the share button, so that the entrance keeps its length.
        if (button == shareButton && leaderboardButton) Pop(leaderboardButton);
        co_await WaitForSeconds(0.05);
    }
    // In self-play the game went to GameOver when it ended, without waiting for the panel.
    if (MainState::state == MainState::State::Waiting) MainState::SetState(MainState::State::GameOver);
}

Routine LostScript::ScoreUpAnim() {
    int current = 0;
    // Calm motion rounds the step up to keep within `countStepsCalm`: for 100 and 6 steps, (100 +
    // 5) / 6 = 17, shown as 17, 34, 51, 68, 85, 100. The larger step wins, so small scores keep
    // their usual one.
    const int unit = Options::On(Option::CalmMotion)
                         ? std::max(CountUnit(score), (score + countStepsCalm - 1) / countStepsCalm)
                         : CountUnit(score);
    PlaySound(TypeAudio::SoundScore);
    while (current < score) {
        co_await WaitForSeconds(0.05);
        // Capped so the last step lands on the score exactly. A score of 0 skips the loop.
        current = std::min(score, current + unit);
        SetScore(current);
    }
    StopSound(TypeAudio::SoundScore);
    SetScore(score);
    if (!MainCanvas::Main()->inGameScript->isOverBest) co_return;
    co_await WaitForSeconds(0.15);
    PlaySound(TypeAudio::SoundOverBest);
    newObj->SetActive(true);
}

Routine LostScript::AnimOut() {
    MainObjControl* board = MainObjControl::Instant();
    board->grid->SetAllBlock();
    board->coliderCtr->DisableAll();
    board->nextViewerCtr->SetAllBlock();
    board->planeViewCrt->SetAllBlock();
    if (board->screenCtr) board->screenCtr->HideGrid();
    board->helpCtr->HideAllBlock();
    GameObject* const out[] = {soundButton, rateButton, shareButton, playButton};
    // Paired with `out` by index. Each shrink lasts 0.3 seconds, longer than these gaps, so the
    // exits overlap.
    const double waits[] = {0.05, 0.05, 0.05, 0.1};
    for (size_t i = 0; i < 4; ++i) {
        GameObject* button = out[i];
        button->SetActive(true);
        Shrink(button);
        if (button == shareButton && leaderboardButton) Shrink(leaderboardButton);
        co_await WaitForSeconds(waits[i]);
    }
    Shrink(cup);
    co_await WaitForSeconds(0.05);
    Shrink(bestPanel);
    co_await WaitForSeconds(0.05);
    Shrink(scorePane);
    // Try again can be taken while the score is still counting, and the tick loops until it is
    // stopped.
    StopSound(TypeAudio::SoundScore);
    co_await WaitForSeconds(0.15);
    MainCanvas::Main()->inGameScript->scoreTxt->text = std::to_string(0);
    FaderControl* fader = MainCanvas::Main()->faderScript;
    // `Next` waits for the fade to end, so the new game is set up behind a faded-out panel. The
    // fader owns the routine, and the callback holds `this`, so the panel object must outlive the
    // fade.
    fader->StartCoroutine(fader->StartFadeOutPanelFix(group, [this] { Next(); }));
}

Routine LostScript::ShareAndroidText() {
    using namespace engine::android;
    co_await WaitForEndOfFrame{};
    const std::string address = StoreDetailsAddress(storeAddress);
    auto intent = std::make_shared<JavaObject>("android.content.Intent");
    const JavaClass intentClass("android.content.Intent");
    intent->Call("setAction", {intentClass.GetStatic("ACTION_SEND")});
    intent->Call("setType", {std::string("text/plain")});
    intent->Call("putExtra", {intentClass.GetStatic("EXTRA_SUBJECT"), subject});
    intent->Call("putExtra", {intentClass.GetStatic("EXTRA_TEXT"), address});
    std::shared_ptr<JavaObject> activity = AsObject(JavaClass(kPlayerClass).GetStatic("currentActivity"));
    const JavaValue chooser = intentClass.CallStatic("createChooser", {intent, subject});
    // Without a current activity there is nothing to open the chooser from, and the share ends
    // quietly.
    if (activity) activity->Call("startActivity", {chooser});
}

}  // namespace tessera
