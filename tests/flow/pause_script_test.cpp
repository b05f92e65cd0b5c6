// The pause panel and the back key: opening and closing with toggles ignored mid-animation, the
// sound switch and its stored value, the restart behind the fade, and the back key by state.
#include "board/grid.hpp"
#include "board/settings.hpp"
#include "flow/exit_panel.hpp"
#include "flow/fader_control.hpp"
#include "flow/game_panels_fixture.hpp"
#include "flow/listen_back_button.hpp"
#include "flow/main_audio.hpp"
#include "flow/pause_script.hpp"
#include "game/state_walk.hpp"
#include "pieces/next_viewer_control.hpp"

namespace tessera::testing {
namespace {

// Each test starts in a normal game that has already run for one second. The panel is driven
// through PauseGame, the back key or a tray press, and Run lets its slide play out.
class PauseScriptTest : public GamePanelsTest {
protected:
    void SetUp() override {
        GamePanelsTest::SetUp();
        // PauseGame does nothing in the tutorial, so the play type has to be Normal before a test
        // can open the panel.
        MainState::typePlay = MainState::TypePlay::Normal;
        Run(1);
    }
    void Back() {
        Input::BackKey();
        Step();
    }
    bool Open() const { return pause->isViewPause; }
};

TEST_F(PauseScriptTest, OpensAndClosesIgnoringTogglesWhileItSlides) {
    // PauseGame is a toggle: isViewPause flips at once, while isFading stays set until the slide
    // ends and blocks further toggles.
    pause->PauseGame();
    EXPECT_TRUE(Open());
    Run(0.1);
    pause->PauseGame();
    EXPECT_TRUE(Open()) << "a toggle mid-slide is ignored";
    // This makes 0.5 s since opening, enough for the slide to finish and the buttons to reach
    // their targets.
    Run(0.4);
    EXPECT_FALSE(pause->isFading);
    EXPECT_EQ(pause->slideRect->anchoredPosition.x, pause->targetSlide);
    EXPECT_EQ(pause->soundRect->anchoredPosition.x, pause->targetButtonSound);
    EXPECT_EQ(pause->restartRect->localScale, Vector3(1, 1, 1));
    // Closing changes the flag and the game state immediately; only the visuals take the following
    // half second.
    pause->PauseGame();
    EXPECT_FALSE(Open());
    EXPECT_EQ(MainState::state, MainState::State::Ingame);
    Run(0.5);
    EXPECT_FALSE(pause->isFading);
    EXPECT_EQ(pause->slideRect->anchoredPosition, Vector2(0, 0));
    EXPECT_EQ(pause->soundRect->localScale, Vector3(0, 0, 0));
    EXPECT_EQ(pause->soundRect->anchoredPosition.x, pause->posButtonSound);
}

TEST_F(PauseScriptTest, DoesNothingInTheTutorial) {
    MainState::typePlay = MainState::TypePlay::Tutorial;
    pause->PauseGame();
    EXPECT_FALSE(Open());
    EXPECT_FALSE(pause->isFading);
}

TEST_F(PauseScriptTest, ClosingAtOnceLeavesTheRunningSlideToClearItsFlag) {
    pause->PauseGame();
    // The panel jumps back to its closed position here, but isFading belongs to the opening slide
    // that is still running, and that slide clears it later.
    pause->CheckClosePauseNow();
    EXPECT_FALSE(Open());
    EXPECT_TRUE(pause->isFading);
    EXPECT_EQ(pause->slideRect->anchoredPosition, Vector2(0, 0));
    Run(0.5);
    EXPECT_FALSE(pause->isFading);
}

TEST_F(PauseScriptTest, ClosingWhileItOpensLeavesItClosed) {
    struct Close {
        const char* how;
        void (*close)(PauseScript&);
    };
    // Both ways run on the same panel, so the second pass also needs the first to have left it
    // closed and no longer fading; otherwise PauseGame would not open it.
    for (const Close& c :
         {Close{"at once", [](PauseScript& p) { p.CheckClosePauseNow(); }},
          Close{"by a tray press", [](PauseScript&) { MainObjControl::Flow().ClosePauseIfShown(); }}}) {
        pause->PauseGame();
        Run(0.05);
        c.close(*pause);
        EXPECT_FALSE(Open()) << c.how;
        // By now 0.65 s have passed since opening, longer than a full slide. An opening animation
        // that went on after the close would have carried the panel and buttons to their open
        // places.
        Run(0.6);
        EXPECT_FALSE(pause->isFading) << c.how;
        EXPECT_EQ(pause->slideRect->anchoredPosition, Vector2(0, 0)) << c.how;
        EXPECT_EQ(pause->slide2Rect->anchoredPosition, pause->slide2Pos) << c.how;
        EXPECT_EQ(pause->soundRect->localScale, Vector3(0, 0, 0)) << c.how;
        EXPECT_EQ(pause->restartRect->localScale, Vector3(0, 0, 0)) << c.how;
        EXPECT_EQ(pause->soundRect->anchoredPosition.x, pause->posButtonSound) << c.how;
        EXPECT_EQ(pause->restartRect->anchoredPosition.x, pause->posButtonRestart) << c.how;
    }
}

TEST_F(PauseScriptTest, ATrayPressClosesTheOpenPanel) {
    pause->PauseGame();
    Run(0.5);
    // From a fully open panel this closes with a slide, so isFading is set again although the
    // panel already counts as closed.
    MainObjControl::Flow().ClosePauseIfShown();
    EXPECT_FALSE(Open());
    EXPECT_TRUE(pause->isFading);
}

TEST_F(PauseScriptTest, SoundSwitchIsStoredAndMutesTheEffects) {
    pause->SoundClick();
    // The default of -1 is neither stored value, so the check fails if the switch never wrote the
    // key.
    EXPECT_EQ(PlayerPrefs::GetInt("sound", -1), 0);
    EXPECT_FALSE(MainAudio::Main()->isSoundOn);
    EXPECT_EQ(pause->soundIgame1->sprite, pause->soundOff);
    EXPECT_EQ(pause->soundIconOver->sprite, pause->soundOff);
    pause->SoundClick();
    EXPECT_EQ(PlayerPrefs::GetInt("sound", -1), 1);
    EXPECT_TRUE(MainAudio::Main()->isSoundOn);
    EXPECT_EQ(pause->soundIgame1->sprite, pause->soundOn);
}

TEST_F(PauseScriptTest, RestartClearsBoardAndTrayBehindTheFadeAndStartsOneGame) {
    // The flag is set first so that reading 0 afterwards proves the restart cleared it.
    Settings::SetContinue(1);
    MainObjControl* board = MainObjControl::Instant();
    // The tray must hold a piece beforehand, or finding it empty after the restart would show
    // nothing.
    ASSERT_NE(board->nextViewerCtr->listView[0]->state, NextViewer::State::Null);
    pause->Restart();
    Run(0.1);
    EXPECT_EQ(newGames, 0) << "the change waits until the screen is covered";
    // At 0.1 s nothing has changed; by 0.4 s the screen has been covered and exactly one new game
    // has started.
    Run(0.3);
    EXPECT_EQ(newGames, 1);
    EXPECT_EQ(Settings::GetContinue(), 0);
    for (const NextViewer* slot : board->nextViewerCtr->listView) EXPECT_EQ(slot->state, NextViewer::State::Null);
    for (const std::string& row : board->grid->Rows()) EXPECT_EQ(row, std::string(row.size(), '.'));
    Run(0.5);
    EXPECT_FALSE(canvas->faderScript->image->gameObject->activeSelf());
}

TEST_F(PauseScriptTest, RestartIsIgnoredWhileThePanelSlides) {
    pause->PauseGame();
    pause->Restart();
    // One second outlasts the slide, so a restart that was merely postponed would show up here; it
    // is dropped instead.
    Run(1);
    EXPECT_EQ(newGames, 0);
}

TEST_F(PauseScriptTest, BackKeyActsOnceWithinAFifthOfASecond) {
    auto* listen = canvas->gameObject->GetComponent<ListenBackButton>();
    Back();
    EXPECT_TRUE(Open());
    // The listener's time is that of the last press it accepted, so an unchanged value means a
    // press was ignored.
    const float first = listen->time;
    EXPECT_FLOAT_EQ(first, Time::time);
    Run(0.1);
    Back();
    EXPECT_EQ(listen->time, first) << "a second press 0.1 s later is ignored";
    // The wait runs from the accepted press, not the ignored one. This press comes about 0.14 s
    // after the ignored one, which would be too soon if ignored presses restarted the wait.
    Run(0.12);
    Back();
    EXPECT_GT(listen->time, first + 0.2f) << "0.25 s after the first it is taken again";
    // The press at 0.25 s was taken by the listener but fell within the slide, so the panel stayed
    // open. Once the slide is over, the next press closes it.
    Run(0.5);
    Back();
    EXPECT_FALSE(Open());
}

TEST_F(PauseScriptTest, BackKeyByState) {
    WalkTo(MainState::State::Waiting);
    Back();
    EXPECT_FALSE(Open());
    EXPECT_FALSE(lost->pressed);
    // Each press is followed by more than 0.2 s, so the next one is judged by the state and not
    // dropped as a repeat.
    Run(0.3);
    MainState::SetState(MainState::State::GameOver);
    lost->gameObject->SetActive(true);
    Back();
    EXPECT_TRUE(lost->pressed) << "the back key on the game-over panel is try again";
    Run(0.3);
    // The quit flag is static, so it is cleared before the check and again after it to keep it
    // from reaching other tests.
    engine::Application::quitRequested = false;
    WalkTo(MainState::State::Home);
    Back();
    EXPECT_TRUE(engine::Application::quitRequested);
    engine::Application::quitRequested = false;
}

TEST_F(PauseScriptTest, ExitPanelStaysItsTimeThenMovesTheStateOn) {
    Exit* exit = scene->Find("Exit")->GetComponent<Exit>();
    // The argument picks the state that follows: true leads to Home, false to GameOver. The panel
    // also hides its own object when its time is up.
    for (bool isHome : {true, false}) {
        exit->StartWait(isHome);
        EXPECT_EQ(MainState::state, MainState::State::Exit);
        EXPECT_TRUE(exit->gameObject->activeSelf());
        Run(exit->duration + 0.1);
        EXPECT_EQ(MainState::state, isHome ? MainState::State::Home : MainState::State::GameOver);
        EXPECT_FALSE(exit->gameObject->activeSelf());
    }
}

}  // namespace
}  // namespace tessera::testing
