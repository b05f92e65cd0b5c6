// The game-over panel: the count-up's steps, the timing of the entrance against the state, the
// best score and its cup, the new-best mark, try again taken once, and the share's text.
#include "board/settings.hpp"
#include "flow/game_panels_fixture.hpp"
#include "flow/lost_script.hpp"
#include "platform/core/system_ui.hpp"

namespace tessera::testing {
namespace {

// Plays the built game scene through GamePanelsTest: EndGame sets the scores and opens the panel,
// and Run moves on to a chosen moment of the entrance. The entrance is a chain of timed stages,
// with the optional graying of the board first, and MainState stays at Waiting until the last one
// is over. Try again is accepted only from then on. The step size of the count and the share
// address are checked without a scene.
TEST(LostScriptCount, StepsByAThirtiethWithFiveTenAndFifteenOneLess) {
    // The unit is score / 30 without its fraction and at least 3: 89 gives 3, 120 gives 4.
    // Quotients of 5, 10 and 15 lose one, so 150 counts by 4, 300 by 9 and 450 by 14, while 180
    // keeps 6.
    const struct {
        int score, unit;
    } cases[] = {{0, 3}, {89, 3}, {100, 3}, {120, 4}, {150, 4}, {180, 6}, {300, 9}, {450, 14}, {480, 16}, {3000, 100}};
    for (const auto& c : cases) EXPECT_EQ(LostScript::CountUnit(c.score), c.unit) << c.score;
}

TEST(LostScriptShare, AddressIsTheStoreDetailsPageOfThisApplication) {
    EXPECT_EQ(StoreDetailsAddress("https://play.google.com"),
              "https://play.google.com/store/apps/details?id=" + engine::Application::identifier);
}

using LostScriptTest = GamePanelsTest;

TEST_F(LostScriptTest, EntranceWaitsForTheGrayingThenEndsInGameOver) {
    // Set beforehand so that the check below proves GameOver clears it.
    Settings::SetContinue(1);
    EndGame(100, 40, true);
    EXPECT_EQ(Settings::GetContinue(), 0);
    EXPECT_TRUE(lost->gameObject->activeSelf());
    EXPECT_EQ(lost->group->alpha, 0.0f);
    EXPECT_EQ(MainState::state, MainState::State::Waiting);
    Run(3.7);
    EXPECT_EQ(lost->group->alpha, 0.0f) << "the panel shows only once the board has grayed";
    // 4.5 s after the end the panel is opaque, yet the state still waits for the rest of the
    // entrance.
    Run(0.8);
    EXPECT_EQ(MainState::state, MainState::State::Waiting);
    EXPECT_EQ(lost->group->alpha, 1.0f);
    Run(0.8);
    EXPECT_EQ(MainState::state, MainState::State::GameOver);
    for (GameObject* b : {lost->playButton, lost->rateButton, lost->soundButton, lost->shareButton}) {
        EXPECT_TRUE(b->activeSelf());
        EXPECT_NEAR(b->transform->localScale.x, 1.0f, 1e-4f) << b->name;
    }
}

TEST_F(LostScriptTest, ScoreCountsUpAndANewBestShowsItsMarkAfterTheCount) {
    EndGame(100, 40, true);
    // Chosen to land inside the count, so the text is neither 0 nor the final score.
    Run(4.6);
    const int shown = std::stoi(lost->scoreText->text);
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 100);
    EXPECT_EQ(shown % 3, 0) << "counts in steps of 3";
    EXPECT_EQ(lost->bestText->text, "100") << "a new best shows the final score";
    EXPECT_FALSE(lost->newObj->activeSelf());
    Run(3);
    // 100 is not a multiple of 3, so the count must end on the score itself and not on 99 or 102.
    EXPECT_EQ(lost->scoreText->text, "100");
    EXPECT_TRUE(lost->newObj->activeSelf());
}

TEST_F(LostScriptTest, NoMarkWithoutANewBestAndZeroShowsAtOnce) {
    // The last argument turns the graying off, so the entrance starts without that wait.
    EndGame(0, 250, false, false);
    Run(0.3 + 0.25 + 0.1 + 0.05);
    EXPECT_EQ(lost->scoreText->text, "0");
    EXPECT_EQ(lost->bestText->text, "250");
    Run(2);
    EXPECT_FALSE(lost->newObj->activeSelf());
}

TEST_F(LostScriptTest, CupSitsLeftOfTheBestScoreAtTheBoxScale) {
    EndGame(12345, 0, true, false);
    Run(0.35);
    // Half the text's width is taken at the box's final scale, because preferredWidth does not
    // include it, and bonusCup adds the gap.
    const float expected = -(lost->bestText->preferredWidth() * 0.5f * LostScript::kBestPanelScale) - lost->bonusCup;
    EXPECT_FLOAT_EQ(lost->cupRect->anchoredPosition.x, expected);
    EXPECT_LT(expected, -lost->bonusCup);
}

TEST_F(LostScriptTest, TryAgainDuringTheEntranceOrTwiceStartsOneNewGame) {
    EndGame(30, 10, false);
    Run(1);
    // Pressed during the entrance: it is dropped, not kept for later, as pressed is still false
    // once the state is GameOver.
    lost->TryAgainButton();
    Run(4);
    EXPECT_EQ(MainState::state, MainState::State::GameOver);
    EXPECT_FALSE(lost->pressed);
    lost->TryAgainButton();
    lost->TryAgainButton();
    Run(0.3);
    // A press during the panel's fade must not start a second game either.
    lost->TryAgainButton();
    Run(1.5);
    EXPECT_EQ(newGames, 1);
    EXPECT_FALSE(lost->gameObject->activeSelf()) << "the panel fades out before the new game";
    EXPECT_EQ(canvas->inGameScript->scoreTxt->text, "0");
}

TEST_F(LostScriptTest, SelfPlayIsInGameOverAtOnce) {
    lost->isAuto = true;
    EndGame(30, 10, false);
    EXPECT_EQ(MainState::state, MainState::State::GameOver);
    lost->TryAgainButton();
    // pressed is set without any Run in between, so self-play need not wait for the entrance.
    EXPECT_TRUE(lost->pressed);
}

TEST_F(LostScriptTest, ResetReturnsThePanelToIdle) {
    EndGame(300, 10, true, false);
    Run(3);
    lost->Reset();
    EXPECT_FALSE(lost->gameObject->activeSelf());
    EXPECT_EQ(lost->scoreText->text, "0");
    EXPECT_FALSE(lost->newObj->activeSelf());
    for (GameObject* b : {lost->playButton, lost->rateButton, lost->soundButton, lost->shareButton}) {
        EXPECT_FALSE(b->activeSelf());
        EXPECT_EQ(b->transform->localScale, lost->startScale);
    }
    // The boxes are hidden by a zero scale, whereas the buttons return to their start scale and
    // are switched off.
    for (GameObject* box : {lost->scorePane, lost->bestPanel, lost->cup})
        EXPECT_EQ(box->transform->localScale, Vector3(0, 0, 0));
    EXPECT_EQ(lost->gameoverImg->GetComponent<Image>()->color.a, 0.0f);
}

TEST_F(LostScriptTest, ShareCopiesTheStoreAddressAtTheEndOfTheFrame) {
    // The clipboard text is static and could hold what an earlier test copied.
    engine::SystemUi::lastClipboardText.clear();
    // The copy is made later in the frame by a routine, which needs an active object to run on.
    lost->gameObject->SetActive(true);
    lost->shareText();
    EXPECT_TRUE(engine::SystemUi::lastClipboardText.empty());
    // Step finishes with the end-of-frame routines, where the copy takes place.
    Step();
    EXPECT_EQ(engine::SystemUi::lastClipboardText, StoreDetailsAddress(lost->storeAddress));
    EXPECT_FALSE(engine::SystemUi::CurrentNotice().empty());
}

}  // namespace
}  // namespace tessera::testing
