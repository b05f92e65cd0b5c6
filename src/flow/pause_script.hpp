// The pause panel: a pill that slides out beside the pause button with the sound switch and the
// restart, over the running game (the state stays `Ingame`). It also opens the store page for
// rating and restarts the game behind the full-screen fade.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "flow/lost_script.hpp"
#include "platform/engine.hpp"

namespace tessera {

class OnClickCanvasButton;

/// Where the pill and its buttons slide to, and the timing and easing of the slides.
struct PauseScriptSettings {
    /// Easing of the opening, and of the closing (slide and buttons), over 0 to 1.
    AnimationCurve acGo = AnimationCurve::EaseInOut(0, 0, 1, 1);
    AnimationCurve slideReturnAc = AnimationCurve::EaseInOut(0, 0, 1, 1);
    /// Seconds of the opening and of the pill's closing; seconds of the buttons' closing.
    float durationGo = 0.3f;
    float durationButtonReturn = 0.2f;
    /// With calm motion on, both are this short.
    float durationCalm = 0.1f;
    /// Open anchored x of the pill.
    float targetSlide = 0;
    /// Closed and open anchored x of the two buttons.
    float posButtonSound = 0, posButtonRestart = 0;
    float targetButtonSound = 0, targetButtonRestart = 0;
    /// Closed and open anchored position of the options gear.
    Vector2 posButtonOptions, targetButtonOptions;
    /// Open anchored x and closed anchored position of the second sliding element.
    float fixSlide2 = 0;
    Vector2 slide2Pos;
    /// The store's address up to its details page (a setting shared with the share).
    std::string storeAddress = kStoreAddress;
};

class PauseScript : public Component, public PauseScriptSettings {
public:
    /// The sound icon and its two pictures.
    Image* soundIgame1 = nullptr;
    std::shared_ptr<Sprite> soundOn, soundOff;
    /// The game-over panel's sound icon, kept in step with `soundIgame1`; may be absent.
    Image* soundIconOver = nullptr;
    /// The sliding pill: anchored (0, 0) closed, (`targetSlide`, 0) open.
    RectTransform* slideRect = nullptr;
    /// The two buttons, which slide and grow with the pill.
    RectTransform* soundRect = nullptr;
    RectTransform* restartRect = nullptr;
    /// A second sliding element: anchored x from `slide2Pos.x` (closed) to `fixSlide2` (open).
    RectTransform* slide2Rect = nullptr;
    OnClickCanvasButton* restartButton = nullptr;
    OnClickCanvasButton* soundButton = nullptr;
    /// The gear that opens the options card; it grows in and out with the two buttons. May be
    /// absent.
    OnClickCanvasButton* optionsButton = nullptr;
    RectTransform* optionsRect = nullptr;
    /// The pill, its shadow and its buttons, which fade in and out instead of sliding with calm
    /// motion on; may be empty.
    std::vector<CanvasGroup*> fadeGroups;
    /// An open or close animation is running; toggles are ignored meanwhile.
    bool isFading = false;
    /// The panel is open or opening.
    bool isViewPause = false;

    /// Opens the panel, or closes it when open; only in normal play and not mid-animation.
    void PauseGame();
    /// Closes the panel with its animation, stopping an opening under way.
    void UnPause();
    /// Closes the panel if it is open (a tray piece was pressed).
    void CheckClosePause();
    /// Closes the panel at once; an opening under way moves nothing more and is left to clear
    /// `isFading`.
    void CheckClosePauseNow();
    void Reset() { CheckClosePauseNow(); }
    /// Applies the stored sound switch to the audio player and the icon.
    void CheckSound();
    void PreLoad() { CheckSound(); }
    /// Turns the sound off or on, stores it under "sound", and clicks (heard only when on).
    void SoundClick();
    /// Shows the interstitial if loaded and starts a new game behind the full-screen fade.
    void Restart();
    /// The restart's work while the screen is covered: board, tray and drag emptied, new game.
    void MidleTryAgain();
    /// Opens the store page of the game.
    void RateClick();
    void SetActive(bool isActive);

    Routine SlideGo();
    Routine ButtonGo();
    Routine SlideReturn();
    Routine ButtonReturn();

private:
    void StopOpening();
    void SetButtonScales(float s);
    void StopButtonPresses();
    float GoSeconds() const;
    void SetPanelAlpha(float alpha);
    float ReturnSeconds() const;
    void ShowSoundIcon(bool on);

    Coroutine slideGo_, buttonGo_;
};

}  // namespace tessera
