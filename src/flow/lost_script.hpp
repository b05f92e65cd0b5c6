// The game-over panel: when no tray piece fits, the board grays, an interstitial may show, the
// panel fades in, the score counts up from zero, the best score shows with its cup, a new best
// gets its mark and the buttons pop in. Try again plays it all back out and starts a new game.
#pragma once

#include <string>

#include "platform/engine.hpp"

namespace tessera {

/// The store the game is published in, up to its details pages, without a trailing slash.
inline constexpr const char* kStoreAddress = "https://play.google.com";

/// The cup's gap, the share's subject and the store the panel points to.
struct LostScriptSettings {
    /// Canvas units between the best score's left edge and the cup.
    float bonusCup = 0;
    /// Subject of the share and title of its chooser.
    std::string subject = "Share Game";
    /// The store's address up to its details page, without a trailing slash (a setting).
    std::string storeAddress = kStoreAddress;
    /// With calm motion on, the score counts up in at most this many steps, and nothing on the
    /// panel pops past its size.
    int countStepsCalm = 6;
};

class LostScript : public Component, public LostScriptSettings {
public:
    /// The counted score and the best score.
    Text* scoreText = nullptr;
    Text* bestText = nullptr;
    /// The panel's transparency group, faded in and out as a whole.
    CanvasGroup* group = nullptr;
    /// Self-play: the state goes to `GameOver` at once, so try again is taken during the entrance.
    bool isAuto = false;
    /// The boxes holding the score and the best score, and the cup beside the best.
    GameObject* scorePane = nullptr;
    GameObject* bestPanel = nullptr;
    GameObject* cup = nullptr;
    GameObject* playButton = nullptr;
    GameObject* rateButton = nullptr;
    GameObject* soundButton = nullptr;
    GameObject* shareButton = nullptr;
    /// Opens the leaderboard; pops in and out with the share button.
    GameObject* leaderboardButton = nullptr;
    /// The new-best mark.
    GameObject* newObj = nullptr;
    /// The game-over title, a UI graphic whose alpha is faded.
    GameObject* gameoverImg = nullptr;
    /// The game's final score, copied at game over.
    int score = 0;
    /// Try again was taken; a second one is ignored until `Reset`.
    bool pressed = false;
    /// The buttons' idle scale before they pop in; set by `Preload`.
    Vector3 startScale = {0.1f, 1, 1};
    /// The cup's layout rectangle, placed left of the centred best score.
    RectTransform* cupRect = nullptr;

    /// The scale the best-score box settles at; the cup's place is counted at this scale.
    static constexpr float kBestPanelScale = 0.45f;

    /// Hides the panel and sets `startScale`.
    void Preload();
    /// Back to idle: hidden, score "0", buttons at `startScale` and hidden, boxes at scale 0,
    /// title transparent, no new-best mark, try again open again.
    void Reset();
    /// Ends the game: the saved game is dropped, the panel shows (transparent) and the entrance
    /// starts, after the board's graying when `isGray`.
    void GameOver(bool isGray);
    /// Plays the panel out and starts a new game; only in `GameOver`, once.
    void TryAgainButton();
    /// Shares the store page through the system's share sheet.
    void shareText();
    /// Counts the score up on its own.
    void AnimScore();
    /// Starts the next game (the panel's fade-out ends here).
    void Next();
    void SetScore(int value);
    /// Shows the larger of the stored best and this game's score, and puts the cup beside it.
    void SetBestScore();
    void SetActive(bool isActive);

    /// The count-up's step for a final score: score / 30, at least 3; 5, 10 and 15 step one less.
    static int CountUnit(int finalScore);

    Routine WaitSwitch(bool isGray);
    Routine WaitState();
    Routine ScoreUpAnim();
    Routine AnimOut();
    Routine ShareAndroidText();

private:
    void Pop(GameObject* obj);
    void Shrink(GameObject* obj);
};

/// The store's details page of this application: `storeAddress` + "/store/apps/details?id=" +
/// the application identifier.
std::string StoreDetailsAddress(const std::string& storeAddress);

}  // namespace tessera
