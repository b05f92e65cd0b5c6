// The fade routines. Panel fades test the time before adding the frame's time and then set the
// alpha from the new time, so the last frame may overshoot; the alpha written is clamped to 0–1.
#include "flow/fader_control.hpp"

#include "game/options.hpp"

namespace tessera {

// Each panel routine reads this once at its start, so a change of the calm motion option takes
// effect from the next fade, not in the middle of one.
float FaderControl::PanelSeconds() const { return Options::On(Option::CalmMotion) ? durationSwichCalm : durationSwich; }

void FaderControl::Fade(Callback0 fn) { StartCoroutine(StartFade(std::move(fn))); }
void FaderControl::FadeInPanel(CanvasGroup* group, Callback0 fn) {
    StartCoroutine(StartFadeInPanel(group, std::move(fn)));
}
void FaderControl::FadeInPanelFix(CanvasGroup* group, Callback0 fn) {
    StartCoroutine(StartFadeInPanelFix(group, std::move(fn)));
}
void FaderControl::FadeOutPanel(CanvasGroup* group, Callback0 fn) {
    StartCoroutine(StartFadeOutPanel(group, std::move(fn)));
}
void FaderControl::FadeOutPanelFix(CanvasGroup* group, Callback0 fn) {
    StartCoroutine(StartFadeOutPanelFix(group, std::move(fn)));
}
void FaderControl::SwichPanel(CanvasGroup* group1, CanvasGroup* group2, Callback0 fn) {
    StartCoroutine(StartSwichPanel(group1, group2, std::move(fn)));
}
void FaderControl::SwichPanelFix(CanvasGroup* group1, CanvasGroup* group2, Callback0 fn) {
    StartCoroutine(StartSwichPanelFix(group1, group2, std::move(fn)));
}

// This and the five wrappers below differ only in the routine they pick and the flag: false runs
// the callback before the first frame's wait, true after the last.
Routine FaderControl::StartFadeInPanel(CanvasGroup* group, Callback0 fn) {
    return PanelIn(group, std::move(fn), false);
}
Routine FaderControl::StartFadeInPanelFix(CanvasGroup* group, Callback0 fn) {
    return PanelIn(group, std::move(fn), true);
}
Routine FaderControl::StartFadeOutPanel(CanvasGroup* group, Callback0 fn) {
    return PanelOut(group, std::move(fn), false);
}
Routine FaderControl::StartFadeOutPanelFix(CanvasGroup* group, Callback0 fn) {
    return PanelOut(group, std::move(fn), true);
}
Routine FaderControl::StartSwichPanel(CanvasGroup* group1, CanvasGroup* group2, Callback0 fn) {
    return Swich(group1, group2, std::move(fn), false);
}
Routine FaderControl::StartSwichPanelFix(CanvasGroup* group1, CanvasGroup* group2, Callback0 fn) {
    return Swich(group1, group2, std::move(fn), true);
}

void FaderControl::SetActive(bool isActive) {
    // Without an image the full-screen fade still keeps its timing and calls its callback; it just
    // draws nothing.
    if (image) image->gameObject->SetActive(isActive);
}

void FaderControl::SetImageAlpha(float alpha) {
    if (image) image->color = image->color.WithAlpha(alpha);
}

// Real time, so the cover keeps its pace whatever the game's time scale.
Routine FaderControl::StartFade(Callback0 fn) {
    SetActive(true);
    SetImageAlpha(0);
    float t = 0;
    while (t <= durationFade) {
        t += Time::unscaledDeltaTime;
        SetImageAlpha(Mathf::Lerp(0, 1, t / durationFade));
        co_await WaitForNextFrame{};
    }
    // The loop's last pass wrote full alpha and then waited a frame, so the cover is complete
    // before the callback changes what lies behind it.
    SetImageAlpha(1);
    if (fn) fn();
    // The callback may start a new game, whose reset hides the fade image; show it again so
    // that the uncovering is seen rather than the screen popping back at once.
    SetActive(true);
    t = 0;
    while (t <= durationFade) {
        t += Time::unscaledDeltaTime;
        SetImageAlpha(Mathf::Lerp(1, 0, t / durationFade));
        co_await WaitForNextFrame{};
    }
    SetImageAlpha(0);
    SetActive(false);
}

Routine FaderControl::PanelIn(CanvasGroup* group, Callback0 fn, bool callAtEnd) {
    const float seconds = PanelSeconds();
    // Cleared before the object is activated, so the panel cannot appear at its old alpha first.
    group->alpha = 0;
    group->gameObject->SetActive(true);
    if (!callAtEnd && fn) fn();
    for (float t = 0; t <= seconds;) {
        // Game time, unlike the full-screen fade: if game time stands still, so does the panel,
        // and the end of the routine is not reached.
        t += Time::deltaTime;
        // With 0.3 seconds and frames of 0.125, the alpha goes 0.42, 0.83, then 1.25 clamped to 1;
        // t is then 0.375 and the loop ends.
        group->alpha = Mathf::Clamp01(t / seconds);
        co_await WaitForNextFrame{};
    }
    // Called before the final alpha is written, so the panel ends opaque even if the callback
    // touched its alpha.
    if (callAtEnd && fn) fn();
    group->alpha = 1;
}

Routine FaderControl::PanelOut(CanvasGroup* group, Callback0 fn, bool callAtEnd) {
    const float seconds = PanelSeconds();
    group->alpha = 1;
    if (!callAtEnd && fn) fn();
    for (float t = 0; t <= seconds;) {
        t += Time::deltaTime;
        group->alpha = Mathf::Clamp01(1 - t / seconds);
        co_await WaitForNextFrame{};
    }
    // The panel's object is still active during this call, though already at alpha 0; it is hidden
    // only afterwards.
    if (callAtEnd && fn) fn();
    group->gameObject->SetActive(false);
    // Restored while hidden, so code that later just activates the object gets a visible panel.
    group->alpha = 1;
}

Routine FaderControl::Swich(CanvasGroup* group1, CanvasGroup* group2, Callback0 fn, bool callAtEnd) {
    const float seconds = PanelSeconds();
    group1->alpha = 1;
    group2->alpha = 0;
    group2->gameObject->SetActive(true);
    if (!callAtEnd && fn) fn();
    for (float t = 0; t <= seconds;) {
        t += Time::deltaTime;
        group1->alpha = Mathf::Clamp01(1 - t / seconds);
        group2->alpha = Mathf::Clamp01(t / seconds);
        co_await WaitForNextFrame{};
    }
    if (callAtEnd && fn) fn();
    group1->gameObject->SetActive(false);
    group1->alpha = 1;
}

}  // namespace tessera
