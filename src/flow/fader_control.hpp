// Panel fades: a panel's canvas group fades in or out, two panels cross-fade, and a full-screen
// image covers the screen while something changes behind it (the restart). Every fade runs as a
// routine on the fader itself.
#pragma once

#include <functional>

#include "platform/engine.hpp"

namespace tessera {

/// How long the fades take.
struct FaderControlSettings {
    /// Seconds of real time of each half of the full-screen fade.
    float durationFade = 0.3f;
    /// Seconds of game time of every panel fade and cross-fade.
    float durationSwich = 0.3f;
    /// With calm motion on: seconds of a panel fade and cross-fade (the full-screen fade keeps
    /// its length, so that a restart's new game starts when it always does).
    float durationSwichCalm = 0.12f;
};

class FaderControl : public Component, public FaderControlSettings {
public:
    /// Called by a fade, at its start or its end; may be empty.
    using Callback0 = std::function<void()>;

    /// The full-screen fade image; its colour's red, green and blue are kept, only alpha changes.
    Image* image = nullptr;

    /// Covers the screen, calls `fn` once it is fully covered, then uncovers it (real time).
    void Fade(Callback0 fn);
    /// `group` 0 → 1; `fn` at the start (`Fix`: at the end).
    void FadeInPanel(CanvasGroup* group, Callback0 fn);
    void FadeInPanelFix(CanvasGroup* group, Callback0 fn);
    /// `group` 1 → 0, then its object is hidden and its alpha back at 1; `fn` at the start
    /// (`Fix`: at the end).
    void FadeOutPanel(CanvasGroup* group, Callback0 fn);
    void FadeOutPanelFix(CanvasGroup* group, Callback0 fn);
    /// `group1` 1 → 0 while `group2` 0 → 1, then `group1` hidden; `fn` at the start (`Fix`: end).
    void SwichPanel(CanvasGroup* group1, CanvasGroup* group2, Callback0 fn);
    void SwichPanelFix(CanvasGroup* group1, CanvasGroup* group2, Callback0 fn);

    /// The routines of the operations above, not started, for callers that start them.
    Routine StartFade(Callback0 fn);
    Routine StartFadeInPanel(CanvasGroup* group, Callback0 fn);
    Routine StartFadeInPanelFix(CanvasGroup* group, Callback0 fn);
    Routine StartFadeOutPanel(CanvasGroup* group, Callback0 fn);
    Routine StartFadeOutPanelFix(CanvasGroup* group, Callback0 fn);
    Routine StartSwichPanel(CanvasGroup* group1, CanvasGroup* group2, Callback0 fn);
    Routine StartSwichPanelFix(CanvasGroup* group1, CanvasGroup* group2, Callback0 fn);

    /// Hides the fade image's object.
    void Reset() { SetActive(false); }
    /// Shows or hides the fade image's object.
    void SetActive(bool isActive);

private:
    Routine PanelIn(CanvasGroup* group, Callback0 fn, bool callAtEnd);
    Routine PanelOut(CanvasGroup* group, Callback0 fn, bool callAtEnd);
    Routine Swich(CanvasGroup* group1, CanvasGroup* group2, Callback0 fn, bool callAtEnd);
    void SetImageAlpha(float alpha);
    /// Seconds of a panel fade: `durationSwich`, or `durationSwichCalm` with calm motion on.
    float PanelSeconds() const;
};

}  // namespace tessera
