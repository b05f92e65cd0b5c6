// The pause panel's slides, sound switch, restart and rate.
#include "flow/pause_script.hpp"

#include "board/grid.hpp"
#include "board/settings.hpp"
#include "flow/ads_crt.hpp"
#include "flow/fader_control.hpp"
#include "flow/lost_script.hpp"
#include "flow/main_audio.hpp"
#include "flow/on_click_canvas_button.hpp"
#include "game/main_canvas.hpp"
#include "game/main_obj_control.hpp"
#include "game/main_state.hpp"
#include "pieces/colider_ctr.hpp"
#include "pieces/ground_view.hpp"
#include "pieces/next_viewer_control.hpp"
#include "pieces/plane_view.hpp"
#include "pieces/show_help_ctr.hpp"

namespace tessera {
namespace {

float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

void SetX(RectTransform* rect, float x) { rect->anchoredPosition.x = x; }

MainAudio& Audio() { return *MainAudio::Main(); }

}  // namespace

void PauseScript::PauseGame() {
    if (MainState::typePlay != MainState::TypePlay::Normal || isFading) return;
    // Held until ButtonGo or ButtonReturn reaches its end, so further presses are ignored
    // meanwhile; the two slide routines never clear it.
    isFading = true;
    if (isViewPause) {
        UnPause();
        MainState::SetState(MainState::State::Ingame);
    } else {
        MainObjControl::Instant()->planeViewCrt->GomeHomeResetAll();
        // Set before the routines start, since SlideGo's loop runs only while it is true and
        // ButtonGo moves nothing without it.
        isViewPause = true;
        slideGo_ = StartCoroutine(SlideGo());
        buttonGo_ = StartCoroutine(ButtonGo());
    }
    Audio().PlaySound(TypeAudio::SoundClick);
}

// Leaves raising isFading to the caller; ButtonReturn clears it at the end. isViewPause falls as
// the close begins, so CheckClosePause and CheckClosePauseNow then find nothing to do.
void PauseScript::UnPause() {
    isViewPause = false;
    StopOpening();
    StartCoroutine(SlideReturn());
    StartCoroutine(ButtonReturn());
}

// Unlike PauseGame this does not test isFading, so it can cut an opening short: the flag stays up
// while ButtonGo is stopped, and ButtonReturn clears it instead.
void PauseScript::CheckClosePause() {
    if (!isViewPause) return;
    isFading = true;
    UnPause();
}

void PauseScript::CheckClosePauseNow() {
    if (!isViewPause) return;
    // Ends SlideGo's loop and ButtonGo's moves without stopping either routine, so the closed
    // values written below are not overwritten. ButtonGo still counts down and drops isFading;
    // until then PauseGame refuses, so it cannot start a second opening beside the first.
    isViewPause = false;
    SetX(soundRect, posButtonSound);
    SetX(restartRect, posButtonRestart);
    restartButton->StopAllIE();
    soundButton->StopAllIE();
    SetButtonScales(0);
    slideRect->anchoredPosition = {0, 0};
    slide2Rect->anchoredPosition = slide2Pos;
}

// An opening left running would slide the buttons back out after the close, and end the fade
// while the close still runs.
void PauseScript::StopOpening() {
    StopCoroutine(slideGo_);
    StopCoroutine(buttonGo_);
}

void PauseScript::CheckSound() {
    const bool on = Settings::GetSound() != 0;
    ShowSoundIcon(on);
    if (on) Audio().SoundOn();
    else Audio().SoundOff();
}

void PauseScript::SoundClick() {
    if (Settings::GetSound() == 1) {
        ShowSoundIcon(false);
        Settings::SetSound(0);
        Audio().SoundOff();
    } else {
        ShowSoundIcon(true);
        Settings::SetSound(1);
        Audio().SoundOn();
    }
    Audio().PlaySound(TypeAudio::SoundClick);
}

void PauseScript::Restart() {
    if (isFading) return;
    AdsCrt::Instance()->ShowFull();
    // The work is handed over as a callback that captures this, so the component must still exist
    // when the fader calls it.
    MainCanvas::Main()->faderScript->Fade([this] { MidleTryAgain(); });
}

void PauseScript::MidleTryAgain() {
    MainObjControl* board = MainObjControl::Instant();
    Settings::SetContinue(0);
    board->grid->ClearListFill();
    board->coliderCtr->DisableAll();
    board->grid->SetAllBlock();
    board->nextViewerCtr->SetAllBlock();
    board->planeViewCrt->SetAllBlock();
    board->planeViewCrt->state = PlaneView::State::Free;
    board->helpCtr->HideAllBlock();
    board->groundView->HideFromBlock(0);
    // Comes last, after the board, the tray and the continue setting have been cleared.
    MainCanvas::Main()->Reset(true);
}

void PauseScript::RateClick() { engine::Application::OpenURL(StoreDetailsAddress(storeAddress)); }

void PauseScript::SetActive(bool isActive) { gameObject->SetActive(isActive); }

void PauseScript::ShowSoundIcon(bool on) {
    soundIgame1->sprite = on ? soundOn : soundOff;
    // Copied from the first icon rather than chosen again, so the two cannot differ.
    if (soundIconOver) soundIconOver->sprite = soundIgame1->sprite;
}

// One factor for both buttons keeps their scales equal, which lets ButtonReturn read its start
// from the sound button alone; 0 makes them invisible.
void PauseScript::SetButtonScales(float s) {
    soundRect->localScale = {s, s, s};
    restartRect->localScale = {s, s, s};
}

// The four slides test the timer before adding the frame time, so the last frame may run a
// little past its end point; the end values are then set exactly where the panel needs them.
// The opening moves nothing once the panel is closed at once; it still ends the fade on time.
Routine PauseScript::SlideGo() {
    for (float timer = 0; timer < durationGo && isViewPause;) {
        timer += Time::deltaTime;
        // With 0.3 s and frames of 0.04 s, the timer reaches 0.28, passes the test once more and
        // becomes 0.32, so t ends near 1.07. A duration of 0 skips the loop and this division.
        const float t = timer / durationGo;
        slideRect->anchoredPosition = {LerpUnclamped(0, targetSlide, acGo.Evaluate(t)), 0};
        SetX(slide2Rect, LerpUnclamped(slide2Pos.x, fixSlide2, t));
        co_await WaitForNextFrame{};
    }
    // Checked again because, after a close at once, this would put the pill back in its open
    // place.
    if (isViewPause) slideRect->anchoredPosition = {targetSlide, 0};
}

Routine PauseScript::ButtonGo() {
    for (float timer = 0; timer < durationGo;) {
        timer += Time::deltaTime;
        if (isViewPause) {
            const float a = acGo.Evaluate(timer / durationGo);
            SetX(soundRect, LerpUnclamped(posButtonSound, targetButtonSound, a));
            SetX(restartRect, LerpUnclamped(posButtonRestart, targetButtonRestart, a));
            SetButtonScales(a);
        }
        co_await WaitForNextFrame{};
    }
    if (isViewPause) {
        SetX(soundRect, targetButtonSound);
        SetX(restartRect, targetButtonRestart);
        SetButtonScales(1);
    }
    // With the default 0.3 s opening, presses are accepted again after about 0.35 s.
    co_await WaitForSeconds(0.05);
    isFading = false;
}

// The closes start where the panel is, which is short of open when the opening was cut off.
Routine PauseScript::SlideReturn() {
    const float slideFrom = slideRect->anchoredPosition.x;
    const float slide2From = slide2Rect->anchoredPosition.x;
    for (float timer = 0; timer < durationGo;) {
        timer += Time::deltaTime;
        const float t = timer / durationGo;
        slideRect->anchoredPosition = {LerpUnclamped(slideFrom, 0, slideReturnAc.Evaluate(t)), 0};
        SetX(slide2Rect, LerpUnclamped(slide2From, slide2Pos.x, t));
        co_await WaitForNextFrame{};
    }
    slideRect->anchoredPosition = {0, 0};
    slide2Rect->anchoredPosition = slide2Pos;
}

Routine PauseScript::ButtonReturn() {
    const float scaleFrom = soundRect->localScale.x;
    for (float timer = 0; timer < durationButtonReturn;) {
        timer += Time::deltaTime;
        SetButtonScales(LerpUnclamped(scaleFrom, 0, slideReturnAc.Evaluate(timer / durationButtonReturn)));
        co_await WaitForNextFrame{};
    }
    // The buttons keep their x while shrinking and return to the closed place only here; no frame
    // is drawn between this and the zero scale below.
    SetX(soundRect, posButtonSound);
    SetX(restartRect, posButtonRestart);
    restartButton->StopAllIE();
    soundButton->StopAllIE();
    SetButtonScales(0);
    co_await WaitForSeconds(0.05);
    isFading = false;
}

}  // namespace tessera
