// The start of the game and of every new game: the play type, the saved game or the delayed
// deal, the score display, the panels' steps, the fade and the banner.
#include "board/saved_game.hpp"
#include "board/settings.hpp"
#include "flow/ads_crt.hpp"
#include "flow/fader_control.hpp"
#include "flow/game_start.hpp"
#include "game/screen_panel.hpp"
#include "game/state_walk.hpp"
#include "pieces/tray_fixture.hpp"

namespace tessera::testing {
namespace {

namespace ads = engine::ads;

// Frames of 1/60 s in the 0.7 s from a new game's start to its deal.
constexpr int kDealFrames = 42;

// The fixture adds the canvas's start steps, a fader, a banner object and recording panels to the
// tray tests. Start() plays the first launch, Reset(true) a later game, and stepping kDealFrames
// brings the delayed deal.
class StartupTest : public TrayTest {
protected:
    /// The game-over and pause panels' steps, written down with what the rest of the start
    /// has done by then.
    class RecordedPanels : public ScreenPanel {
    public:
        explicit RecordedPanels(StartupTest& test) : test_(test) {}
        void Preload() override { test_.events.push_back("preload panels"); }
        // Score and fade are read at the moment of the call, so the recorded text shows which
        // start steps ran before the panels were reset.
        void Reset() override {
            test_.events.push_back("reset panels, score " + std::to_string(test_.display->scoreInt) + ", fade " +
                                   (test_.FadeShown() ? "shown" : "hidden"));
        }

    private:
        StartupTest& test_;
    };

    void SetUp() override {
        TrayTest::SetUp();
        // The ad counters are static. Resetting them here and in TearDown makes bannerLoads count
        // from zero in each test and leaves nothing behind.
        ads::AdNetwork::ResetForTest();
        MainState::Restart();
        canvas = MainCanvas::Main();
        // The canvas and the registry are given the same GameStart object, so both work with one
        // set of start steps.
        canvas->startSteps = &GameStart::Shared();
        registry->startSteps = &GameStart::Shared();
        {
            SceneBuild build(scene);
            GameObject* root = scene.CreateObject<RectTransform>("Fader");
            fader = root->AddComponent<FaderControl>();
            // The image sits on a child object, so hiding it leaves the object that carries
            // FaderControl active.
            fader->image = scene.CreateObject<RectTransform>("FadeImage", root->transform)->AddComponent<Image>();
            scene.CreateObject("Ads")->AddComponent<AdsCrt>();
        }
        canvas->faderScript = fader;
        canvas->gamePanels = &panels;
    }
    void TearDown() override {
        ads::AdNetwork::ResetForTest();
        TrayTest::TearDown();
    }
    // Preload runs once, before the first Reset; later games in these tests call Reset(true)
    // alone.
    void Start() {
        canvas->Preload();
        canvas->Reset(false);
    }
    bool FadeShown() const { return fader->image->gameObject->activeSelf(); }
    int Dealt() const {
        int n = 0;
        // The comparison adds 1 for each slot that holds a piece and 0 for an empty one.
        for (const NextViewer* slot : tray->listView) n += slot->state != NextViewer::State::Null;
        return n;
    }
    // A saved game on the 8 × 8 board: two blocks in row 0, a bar of three in slot 0, score 90.
    static std::string SavedText() {
        SavedGame game;
        // 8 × 8 gives 64 cells. Indices 0 and 1 are the first two of row 0, so the values 3 and 4
        // come back as "34......" in the grid's picture.
        game.cells.assign(64, SavedGame::kEmptyCell);
        game.cells[0] = 3;
        game.cells[1] = 4;
        game.score = 90;
        // Only slot 0 is filled, so a restored game shows one piece where a fresh deal shows
        // three.
        game.slots[0] = SavedSlot{"I1", 1};
        // A fresh game has a count of 0, then 1 after its deal, so 5 can only come from the saved
        // text.
        game.count = 5;
        return FormatSavedGame(game);
    }
    void ExpectConsumed() {
        // Neither default equals the expected value, so a key that was never written fails the
        // check.
        EXPECT_EQ(PlayerPrefs::GetInt("continue", -1), 0);
        EXPECT_EQ(PlayerPrefs::GetString("continuedata", "?"), "");
    }

    MainCanvas* canvas = nullptr;
    FaderControl* fader = nullptr;
    std::vector<std::string> events;
    RecordedPanels panels{*this};
};

TEST_F(StartupTest, WithTheTutorialOffOffTheFirstStartIsANormalGameAndTheTutorialWaits) {
    canvas->offerTutorial = false;
    canvas->Preload();
    EXPECT_EQ(MainState::typePlay, MainState::TypePlay::Normal);
    // The stored value stays 0, which is what keeps the tutorial due at a later start.
    EXPECT_EQ(Settings::GetTimePlay(), 0);
    canvas->Reset(false);
    Steps(kDealFrames);
    EXPECT_EQ(Dealt(), 3);
}

TEST_F(StartupTest, TheTutorialIsEachStartsTurnUntilItIsDone) {
    // The choice rests on the stored timeplay value and does not change it, so repeated calls keep
    // giving the tutorial until the value becomes 1.
    canvas->CheckPreloadTutorial();
    EXPECT_EQ(MainState::typePlay, MainState::TypePlay::Tutorial);
    EXPECT_EQ(PlayerPrefs::GetInt("timeplay", 0), 0) << "starting the tutorial is not finishing it";
    canvas->CheckPreloadTutorial();
    EXPECT_EQ(MainState::typePlay, MainState::TypePlay::Tutorial);
    Settings::SetTimePlay(1);
    canvas->CheckPreloadTutorial();
    EXPECT_EQ(MainState::typePlay, MainState::TypePlay::Normal);
}

TEST_F(StartupTest, WithoutASavedGameThreePiecesArriveAfterTheDelay) {
    // A stored 1 marks the tutorial as done, so Preload picks a normal game.
    Settings::SetTimePlay(1);
    canvas->Preload();
    EXPECT_FALSE(display->gameObject->activeSelf());
    canvas->Reset(false);
    EXPECT_TRUE(display->gameObject->activeSelf());
    EXPECT_EQ(MainState::state, MainState::State::Ingame);
    // 0.7 s at 60 frames a second is 42 frames: after 41 the tray is still empty, and the next
    // frame deals all three pieces and raises the count from 0 to 1.
    Steps(kDealFrames - 1);
    EXPECT_EQ(Dealt(), 0);
    Step();
    EXPECT_EQ(Dealt(), 3);
    EXPECT_EQ(tray->count, 1);
    EXPECT_TRUE(grid->IsEmptyGrid());
}

TEST_F(StartupTest, ASavedGameIsShownAtOnceAndNothingIsDealtOverIt) {
    Settings::SetTimePlay(1);
    // The text and the continue flag have separate keys, and both must be in place before Start(),
    // which reads and consumes them.
    Settings::SetContinueData(SavedText());
    Settings::SetContinue(1);
    Start();
    EXPECT_EQ(Picture()[0], "34......");
    EXPECT_EQ(display->scoreInt, 90);
    EXPECT_EQ(tray->listView[0]->myType, Types::I1);
    EXPECT_EQ(tray->count, 5);
    // Twice the delay is 84 frames. A deal still scheduled would have filled the other slots and
    // moved the count on from 5.
    Steps(2 * kDealFrames);
    EXPECT_EQ(Dealt(), 1);
    EXPECT_EQ(tray->count, 5);
    ExpectConsumed();
}

TEST_F(StartupTest, EveryNewGameRequestsANewBanner) {
    Settings::SetTimePlay(1);
    Start();
    EXPECT_EQ(ads::AdNetwork::bannerLoads, 1);
    // Each Reset requests one banner: one from Start() and two here make three.
    canvas->Reset(true);
    canvas->Reset(true);
    EXPECT_EQ(ads::AdNetwork::bannerLoads, 3);
    EXPECT_TRUE(AdsCrt::Instance()->bannerView->visible);
}

TEST_F(StartupTest, ALaterGameStartsInGameAtScoreZeroWithTheStoredBestAndEverythingClosed) {
    Settings::SetTimePlay(1);
    Start();
    Steps(kDealFrames);
    // Everything a finished game can leave behind is set up first: a new best, a score of 500, the
    // game-over state, a visible fade and a used tray.
    Settings::SetBest(800);
    display->SetScoreContinue(500);
    WalkTo(MainState::State::GameOver);
    fader->SetActive(true);
    tray->SetAllBlock();
    // Dropping the entries from Start() leaves only what the next Reset records, which has no
    // preload step.
    events.clear();
    canvas->Reset(true);
    EXPECT_EQ(MainState::state, MainState::State::Ingame);
    EXPECT_EQ(display->scoreInt, 0);
    EXPECT_EQ(display->bestInt, 800);
    EXPECT_EQ(tray->count, 0);
    EXPECT_FALSE(FadeShown());
    // The fade is still shown while the panels are reset and hidden by the time Reset returns, so
    // they change behind it.
    EXPECT_EQ(events, (std::vector<std::string>{"reset panels, score 0, fade shown"}));
    Steps(kDealFrames);
    EXPECT_EQ(Dealt(), 3);
    EXPECT_EQ(tray->count, 1);
}

TEST_F(StartupTest, ARestartBeforeTheFirstDealGetsOneDealOnly) {
    Settings::SetTimePlay(1);
    Start();
    // After 21 frames the first deal is still pending. The 42 frames after the restart cover both
    // its due time and the new deal's, so a first deal left scheduled would bring the count to 2.
    Steps(kDealFrames / 2);
    canvas->Reset(true);
    Steps(kDealFrames);
    EXPECT_EQ(Dealt(), 3);
    EXPECT_EQ(tray->count, 1);
}

TEST_F(StartupTest, ThePanelsArePreparedOnceAndResetForEachGame) {
    Settings::SetTimePlay(1);
    Start();
    EXPECT_EQ(events, (std::vector<std::string>{"preload panels", "reset panels, score 0, fade shown"}));
}

// One damage done to a good saved text: `from` replaced by `to`, or, without `from`, the whole
// text replaced by `to`.
struct Damage {
    const char* from;
    const char* to;
};

class DamagedSave : public StartupTest, public ::testing::WithParamInterface<Damage> {
protected:
    static std::string Damaged(const Damage& d) {
        // This test has to come first, because searching a string for a null pointer is undefined
        // behaviour.
        if (!d.from) return d.to;
        std::string text = SavedText();
        // Only the first match is replaced. Turning "3-4-" into "3-", for instance, leaves 63
        // cells instead of 64. A pattern that is not found is reported here, since the text would
        // then not be damaged as intended.
        const size_t at = text.find(d.from);
        EXPECT_NE(at, std::string::npos) << d.from;
        return text.replace(at, std::string(d.from).size(), d.to);
    }
};

// A damaged text is rejected as a whole. Even when just the slot's turns are wrong, as in
// "I1-one", the intact cells and score are not used either, and the normal deal follows after its
// delay.
TEST_P(DamagedSave, IsConsumedAndTheGameStartsFresh) {
    Settings::SetTimePlay(1);
    Settings::SetContinueData(Damaged(GetParam()));
    Settings::SetContinue(1);
    Start();
    ExpectConsumed();
    EXPECT_TRUE(grid->IsEmptyGrid());
    EXPECT_EQ(display->scoreInt, 0);
    EXPECT_EQ(Dealt(), 0);
    Steps(kDealFrames);
    EXPECT_EQ(Dealt(), 3);
    EXPECT_EQ(tray->count, 1);
    EXPECT_TRUE(grid->IsEmptyGrid());
}

// Each entry runs as a test of its own. The two large numbers probe overflow: 2147483648 is one
// more than a 32-bit int can hold, and 50000000000 is far beyond it.
INSTANTIATE_TEST_SUITE_P(Startup, DamagedSave,
                         ::testing::Values(Damage{nullptr, ""},  // "continue" without a text
                                           Damage{nullptr, "a whole other text"},
                                           Damage{"+90+I1-1++", "+90+I1-1"},   // five fields
                                           Damage{"3-4-", "3-"},               // a cell short
                                           Damage{"+90+", "+ninety+"},         // a field not a number
                                           Damage{"3-4-", "3-x-"},             // a cell not a number
                                           Damage{"I1-1", "I1-one"},           // turns not a number
                                           Damage{"+90+", "+-90+"},            // a negative number
                                           Damage{"++5", "++50000000000"},     // a huge number
                                           Damage{"3-4-", "3-2147483648-"}));  // a cell past any int

}  // namespace
}  // namespace tessera::testing
