// The canvas button's press feedback through real presses on the UI: one action per press, the
// pause between press and action in real time, a button hidden by its own action, and stops.
#include <algorithm>

#include "flow/main_audio.hpp"
#include "flow/on_click_canvas_button.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/engine_fixture.hpp"
#include "platform/render/ui/ui_events.hpp"

namespace tessera {
namespace {

// The fixture puts one button on a canvas beside a MainAudio. Tests press it through Input or call
// it directly, advance frames, then read the running flag, the scale, fired and Clicks().
class OnClickCanvasButtonTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UiEvents::Reset();
        Mixer::disabled = true;
        {
            SceneBuild build(scene);
            audio = scene.CreateObject("MainAudio")->AddComponent<MainAudio>();
            audio->listInputAudio.push_back(
                {TypeAudio::SoundClick, AudioClip::SoundEffect(static_cast<int>(TypeAudio::SoundClick))});
        }
        // Half of 540 × 1080 is (270, 540), the point Tap() presses, and the button is left at its
        // default place under it.
        Screen::width = 540;
        Screen::height = 1080;
        GameObject* root = scene.CreateObject<RectTransform>("Canvas");
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        GameObject* go = scene.CreateObject<RectTransform>("Retry", root->transform);
        AsRect(go->transform)->sizeDelta = {200, 100};
        go->AddComponent<Image>();
        go->AddComponent<engine::Button>();
        button = go->AddComponent<OnClickCanvasButton>();
        button->onClick.push_back([this] { ++fired; });
        Step();
    }
    /// Click sounds the audio player has played so far.
    int Clicks() {
        // What TakePlayed returns is added to a running total, so the result covers the whole
        // test, not just the time since the last call.
        const std::vector<TypeAudio> played = audio->TakePlayed();
        clicks += static_cast<int>(std::count(played.begin(), played.end(), TypeAudio::SoundClick));
        return clicks;
    }
    // Press and release each get their own frame, so a Tap() uses up two frames of the button's
    // animation.
    void Tap() {
        Input::PointerDown({270, 540});
        Step();
        Input::PointerUp({270, 540});
        Step();
    }

    MainAudio* audio = nullptr;
    OnClickCanvasButton* button = nullptr;
    int fired = 0;
    int clicks = 0;
};

TEST_F(OnClickCanvasButtonTest, PressFiresOnceAfterTheShrinkEvenWithGameTimeFrozen) {
    // A zero time scale freezes game time, so the action can only fire if the pause is counted in
    // real time.
    Time::timeScale = 0;
    Tap();
    EXPECT_TRUE(button->running);
    EXPECT_EQ(fired, 0);
    EXPECT_LT(button->transform()->localScale.x, 1.0f);
    Tap();  // during the animation: dropped
    // Two taps and these two steps make six frames since the first press. By then the action has
    // run once, and the dropped tap has added neither an action nor a click sound.
    Steps(2);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(Clicks(), 1);
    Steps(10);
    EXPECT_FALSE(button->running);
    EXPECT_EQ(button->transform()->localScale, Vector3::one());
    Tap();
    Steps(12);
    EXPECT_EQ(fired, 2);
}

TEST_F(OnClickCanvasButtonTest, SilentButtonFiresWithoutTheClickSound) {
    button->playSound = false;
    Tap();
    Steps(12);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(OnClickCanvasButtonTest, ButtonHiddenByItsActionAcceptsPressesOnceShownAgain) {
    // Hiding the button from its own action cuts the animation short, so the flag stays set and
    // the scale stays off one until the button is shown again.
    button->onClick.push_back([this] { button->gameObject->SetActive(false); });
    Tap();
    Steps(12);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(button->running);
    EXPECT_NE(button->transform()->localScale, Vector3::one());
    // Activation itself restores the flag and the scale: both are checked before another frame
    // runs.
    button->gameObject->SetActive(true);
    EXPECT_FALSE(button->running);
    EXPECT_EQ(button->transform()->localScale, Vector3::one());
    Step();
    Tap();
    Steps(12);
    EXPECT_EQ(fired, 2);
}

TEST_F(OnClickCanvasButtonTest, StopAllIELeavesTheIntermediateScale) {
    button->OnClick();
    Step();
    const Vector3 mid = button->transform()->localScale;
    ASSERT_LT(mid.x, 1.0f);
    // Stopping clears the flag and cancels the pending action but leaves the scale where the
    // animation had brought it.
    button->StopAllIE();
    EXPECT_FALSE(button->running);
    Steps(12);
    EXPECT_EQ(button->transform()->localScale, mid);
    EXPECT_EQ(fired, 0);
}

TEST_F(OnClickCanvasButtonTest, GoingToTheBackgroundDropsThePressInProgress) {
    button->OnClick();
    Step();
    // Unlike StopAllIE, the pause also puts the scale back to one, at once and without a frame in
    // between.
    scene.SendApplicationPause(true);
    EXPECT_FALSE(button->running);
    EXPECT_EQ(button->transform()->localScale, Vector3::one());
    Steps(12);
    EXPECT_EQ(fired, 0);
    Tap();
    Steps(12);
    EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace tessera
