// The score display: the stepped count-up, the best score following it and being stored, an
// interrupted count-up, and shrinking long numbers to fit.
#include <gtest/gtest.h>

#include <cmath>

#include "board/settings.hpp"
#include "board_fixture.hpp"

namespace tessera::testing {
namespace {

// Drives the score display frame by frame and compares the numbers it shows, and when, with the
// expected count-up. SetUp resets the display and steps one frame before a test adds points; Watch
// then steps on and records each change of the text with the best shown beside it, and StepTime
// predicts when a given step appears. The stored best is read through Settings, apart from the
// best on screen, because the two change at different moments.
class InGameScriptTest : public BoardTest {
protected:
    struct Shown {
        float at;
        int score;
        int best;
    };
    // Steps `seconds` of frames and lists every change of the shown score, with the game time.
    std::vector<Shown> Watch(double seconds) {
        std::vector<Shown> changes;
        std::string last = display->scoreTxt->text;
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
            Step();
            if (display->scoreTxt->text == last) continue;
            last = display->scoreTxt->text;
            changes.push_back({Time::time, std::stoi(last), std::stoi(display->bestTxt->text)});
        }
        return changes;
    }
    static std::vector<int> Scores(const std::vector<Shown>& shown) {
        std::vector<int> out;
        for (const Shown& s : shown) out.push_back(s.score);
        return out;
    }
    void SetUp() override {
        BoardTest::SetUp();
        display->Reset();
        Step();
    }
};

constexpr float kFrame = 1.0f / 60;

// Seconds until step `steps` of a count-up shows, at 60 frames a second: each wait ends on the
// first frame at or after its deadline.
float StepTime(int steps) {
    // Taking off 1e-6 before rounding up keeps a wait that is a whole number of frames from
    // gaining one: 6.0000000001 must give 6, not 7.
    const auto frames = [](double s) { return std::ceil(s * 60 - 1e-6); };
    return static_cast<float>((frames(InGameScript::kCountUpDelay) + steps * frames(InGameScript::kCountUpStep)) / 60);
}

TEST_F(InGameScriptTest, AGainOfThirtyCountsUpInStepsOfTwo) {
    const float start = Time::time;
    display->SetNewScore(30, 0);
    // The total jumps to 30 at once; the text lags behind it until the count-up ends.
    EXPECT_EQ(display->scoreInt, 30);
    EXPECT_TRUE(display->scoreRuning);
    const std::vector<Shown> shown = Watch(2);
    std::vector<int> expected;
    for (int v = 2; v <= 30; v += 2) expected.push_back(v);
    EXPECT_EQ(Scores(shown), expected);
    ASSERT_FALSE(shown.empty());
    EXPECT_NEAR(shown.front().at - start, StepTime(1), kFrame);
    EXPECT_NEAR(shown.back().at - start, StepTime(15), kFrame);
    EXPECT_FALSE(display->scoreRuning);
}

TEST_F(InGameScriptTest, SmallGainsCountOneByOneAndGainsBelowOneAreIgnored) {
    display->SetNewScore(0, 4);
    EXPECT_EQ(Scores(Watch(1)), (std::vector<int>{1, 2, 3, 4}));
    display->UpScoreTxt(0);
    display->UpScoreTxt(-5);
    EXPECT_EQ(display->scoreInt, 4);
    EXPECT_TRUE(Watch(1).empty());
}

TEST_F(InGameScriptTest, TheBestFollowsTheCountAndIsStoredWhenItEnds) {
    Settings::SetBest(50);
    display->Reset();
    display->SetScoreContinue(40);
    EXPECT_EQ(display->bestTxt->text, "50");
    display->UpScoreTxt(30);
    // From 40 in steps of 2, the sixth step shows 52. The extra half frame and the rounding in
    // Watch run to about one frame past it, so float error cannot cut that step off.
    std::vector<Shown> shown = Watch(StepTime(6) + kFrame / 2);  // up to 52
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[4].score, 50);
    EXPECT_EQ(shown[4].best, 50);
    EXPECT_EQ(shown[5].score, 52);
    EXPECT_EQ(shown[5].best, 52);
    EXPECT_EQ(Settings::GetBest(), 50);  // stored only at the end
    EXPECT_FALSE(display->isOverBest);
    shown = Watch(1.5);
    for (const Shown& s : shown) EXPECT_EQ(s.best, s.score);
    EXPECT_EQ(Settings::GetBest(), 70);
    EXPECT_TRUE(display->isOverBest);
    EXPECT_EQ(display->lastBest, 70);

    // A later count-up that stays below the best stores nothing.
    PlayerPrefs::SetInt("best", 71);
    // 71 was stored behind the back of the display, whose own best is still 70. A store during the
    // count to 10 would overwrite it, so finding 71 afterwards shows that none was made.
    display->ResetScore();
    display->UpScoreTxt(10);
    Watch(2);
    EXPECT_EQ(PlayerPrefs::GetInt("best"), 71);
    EXPECT_EQ(display->bestTxt->text, "70");
}

TEST_F(InGameScriptTest, ASecondGainMidCountCountsOnFromTheFirstTotal) {
    display->UpScoreTxt(30);
    const std::vector<Shown> first = Watch(0.5);
    ASSERT_FALSE(first.empty());
    EXPECT_LT(first.back().score, 30);
    const float second = Time::time;
    display->UpScoreTxt(10);
    EXPECT_EQ(display->scoreTxt->text, "30");  // held at the first count-up's target
    // The jump to 30 happened before Watch took its starting text, so the list begins at 31; the
    // smaller gain of 10 counts by ones.
    const std::vector<Shown> rest = Watch(2);
    std::vector<int> expected;
    for (int v = 31; v <= 40; ++v) expected.push_back(v);
    EXPECT_EQ(Scores(rest), expected);
    // The second gain waits out the start delay anew instead of keeping the first one's rhythm.
    EXPECT_NEAR(rest.front().at - second, StepTime(1), kFrame);
    EXPECT_FALSE(display->scoreRuning);
    EXPECT_EQ(Settings::GetBest(), 40);
}

TEST_F(InGameScriptTest, ARestartDuringACountUpKeepsTheBestItWasReaching) {
    display->UpScoreTxt(30);
    Watch(0.5);
    display->ResetScore();
    EXPECT_EQ(display->scoreTxt->text, "0");
    EXPECT_EQ(display->scoreInt, 0);
    EXPECT_FALSE(display->scoreRuning);
    // The count-up was cut off on its way, yet the stored best is its target, not the number last
    // shown.
    EXPECT_EQ(Settings::GetBest(), 30);
    EXPECT_TRUE(Watch(2).empty());  // the stopped count-up never comes back
    display->Reset();
    EXPECT_EQ(display->bestInt, 30);
    EXPECT_FALSE(display->isOverBest);
}

TEST_F(InGameScriptTest, ResetBestStoresZeroButKeepsWhatIsShown) {
    Settings::SetBest(120);
    display->Reset();
    EXPECT_EQ(display->bestTxt->text, "120");
    display->ResetBest();
    EXPECT_EQ(Settings::GetBest(), 0);
    // bestInt follows the store down to 0, while the text and lastBest keep the 120 they got from
    // Reset.
    EXPECT_EQ(display->bestInt, 0);
    EXPECT_EQ(display->bestTxt->text, "120");
    EXPECT_EQ(display->lastBest, 120);
}

TEST_F(InGameScriptTest, LongNumbersShrinkToFitButNeverBelowTheMinimum) {
    display->scoreRect->localScale = Vector3::one();
    display->SetScoreContinue(9999);
    EXPECT_EQ(display->scoreRect->localScale, Vector3::one());
    display->scoreTxt->fontSize = 40;
    display->SetScoreContinue(123456);
    const float width = display->scoreTxt->preferredWidth();
    ASSERT_GT(width, 0) << "no font to measure with";
    // The text is fitted into a width of 100: a width of 200 gives scale 0.5, 80 stays at 1, and
    // 400 would give 0.25 but stops at 0.4.
    const float expected = std::clamp(100 / width, 0.4f, 1.0f);
    EXPECT_FLOAT_EQ(display->scoreRect->localScale.x, expected);
    display->SetScoreContinue(2000000000);
    display->scoreTxt->fontSize = 400;
    // The same score is set a second time so that the scale is worked out again with the new font
    // size.
    display->SetScoreContinue(2000000000);
    EXPECT_FLOAT_EQ(display->scoreRect->localScale.x, 0.4f);
}

}  // namespace
}  // namespace tessera::testing
