// The registry of the UI panels, reached through `MainCanvas::Main()`, and the start of every
// game: the start-up sequence when the scene starts, and `Reset` for each new game.
#pragma once

#include <functional>

#include "game/screen_panel.hpp"
#include "platform/engine.hpp"

namespace tessera {

class InGameScript;
class LostScript;
class PauseScript;
class FaderControl;
class LeaderBoard;
class GameStartSteps;

/// The pacing of a new game's start.
struct MainCanvasSettings {
    /// Seconds of game time from the start of a new game to its first deal; 0.7.
    float dealDelay = 0.7f;
};

class MainCanvas : public Component, public MainCanvasSettings {
public:
    InGameScript* inGameScript = nullptr;
    LostScript* lostScript = nullptr;
    PauseScript* pauseScript = nullptr;
    FaderControl* faderScript = nullptr;
    /// The leaderboard screen once it is built; `Leaderboard()` builds it.
    LeaderBoard* lb = nullptr;

    /// Runs the start-up sequence when the scene starts. The game's scene sets it; a scene built
    /// around one part of the game keeps the registry without starting a game. Default false.
    bool startOnSceneStart = false;
    /// The first start plays the tutorial. Self-play switches it off: it plays normal games and
    /// leaves the first start's tutorial to the player. Default true.
    bool offerTutorial = true;
    /// The game-over and pause panels' part of the start-up (the game-over panel hidden, the
    /// stored sound switch applied) and of every new game (the game-over panel back to its idle
    /// layout and hidden, the pause panel closed without animation). Set by the scene that
    /// builds them; none: nothing.
    ScreenPanel* gamePanels = nullptr;
    /// The leaderboard screen's part: its table and texts built, then hidden for every game.
    /// The scene points it at `lb` once the screen is built; none: nothing.
    ScreenPanel* leaderboardPanel = nullptr;
    /// Builds the leaderboard screen's objects and sets `lb` and `leaderboardPanel`. The scene
    /// sets it, so that the screen costs nothing at start-up and is made when first opened (or
    /// first looked at); none: `lb` is all there is.
    std::function<void()> buildLeaderboard;
    /// The start-up's and each new game's steps above the registry (`GameStart`, src/flow); the
    /// scene sets it. None: a registry that starts nothing.
    GameStartSteps* startSteps = nullptr;

    /// The leaderboard screen, built on the first call when the scene left that for later; one
    /// built after the start-up sequence is prepared and hidden as that sequence would have.
    LeaderBoard* Leaderboard();

    /// The registry, stored at creation.
    static MainCanvas* Main() { return mainCanvas; }
    static inline MainCanvas* mainCanvas = nullptr;

    void Awake() override { mainCanvas = this; }
    /// The start-up sequence (Preload, then Reset(false)) when `startOnSceneStart` is set.
    void Start() override;

    /// Prepares every component once: state Ingame, the play type, the board side, the score
    /// display hidden, the panels, the leaderboard's table and labels.
    void Preload();
    /// Normal play once "timeplay" is set (or when `offerTutorial` is off); otherwise the
    /// tutorial, which sets "timeplay" only when the player's own game takes over from it, so that
    /// a start that leaves the tutorial unfinished is followed by the tutorial again.
    void CheckPreloadTutorial();
    /// Starts a new game on the board and tray as they are: `isIngame` false at start-up, true
    /// for every later game. Shows and resets the score display, closes every panel and the
    /// leaderboard, fills the game (EffectGrid) and requests a new banner.
    void Reset(bool isIngame);
    /// In normal play: restores the saved game, or deals three pieces `dealDelay` seconds later.
    void EffectGrid();
    /// Waits `dealDelay` seconds, then deals three pieces.
    Routine loadPattemDelay();

private:
    Coroutine pendingDeal;
    bool preloaded_ = false;
};

}  // namespace tessera
