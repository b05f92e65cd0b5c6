// Panel fades and the full-screen fade: when the callback runs, which time each follows, and the
// state a panel is left in for its next showing.
#include "flow/fader_control.hpp"
#include "platform/engine_fixture.hpp"

namespace tessera {
namespace {

// Checks FaderControl's two kinds of fade: those that change a panel's CanvasGroup alpha, and the
// one that draws an image over the whole screen. A call does its first part at once and the rest
// over the following frames, so state is read before any step, midway and after the end. Panel
// fades follow scaled time and the cover follows real time. A panel that has faded out is left
// inactive with its alpha back at 1.
class FaderControlTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* root = scene.CreateObject<RectTransform>("Fader");
        root->AddComponent<Canvas>();
        fader = root->AddComponent<FaderControl>();
        // The cover takes this time, 30 frames, in each direction; panels take durationSwich, 15
        // frames. The step counts in the tests depend on both.
        fader->durationFade = 0.5f;
        fader->durationSwich = 0.25f;
        GameObject* cover = scene.CreateObject<RectTransform>("FadeImage", root->transform);
        fader->image = cover->AddComponent<Image>();
        fader->image->color = Color(0.1f, 0.2f, 0.3f, 0);
        cover->SetActive(false);
        panelA = Panel("A");
        panelB = Panel("B");
    }
    CanvasGroup* Panel(const char* name) {
        GameObject* go = scene.CreateObject<RectTransform>(name, fader->transform());
        go->AddComponent<Image>();
        return go->AddComponent<CanvasGroup>();
    }
    bool CoverShown() const { return fader->image->gameObject->activeSelf(); }

    FaderControl* fader = nullptr;
    CanvasGroup* panelA = nullptr;
    CanvasGroup* panelB = nullptr;
};

TEST_F(FaderControlTest, FadedOutPanelEndsHiddenAtFullAlpha) {
    int calls = 0;
    fader->FadeOutPanelFix(panelA, [&] {
        ++calls;
        // The callback sees the panel still at zero alpha; the return to 1 comes after it.
        EXPECT_LE(panelA->alpha, 0.0f);
    });
    EXPECT_EQ(calls, 0);
    Steps(8);
    EXPECT_GT(panelA->alpha, 0.0f);
    Steps(10);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(panelA->gameObject->activeSelf());
    EXPECT_EQ(panelA->alpha, 1.0f);
}

TEST_F(FaderControlTest, CallbackAtTheStartOrTheEndByVariant) {
    struct Case {
        const char* name;
        void (*op)(FaderControl&, CanvasGroup*, FaderControl::Callback0);
        bool atStart;
    };
    using Fn = FaderControl::Callback0;
    // Lambdas without captures convert to plain function pointers. All cases use the same panel,
    // so each starts from the state the one before left.
    const Case cases[] = {
        {"FadeInPanel", [](FaderControl& f, CanvasGroup* g, Fn fn) { f.FadeInPanel(g, std::move(fn)); }, true},
        {"FadeInPanelFix", [](FaderControl& f, CanvasGroup* g, Fn fn) { f.FadeInPanelFix(g, std::move(fn)); }, false},
        {"FadeOutPanel", [](FaderControl& f, CanvasGroup* g, Fn fn) { f.FadeOutPanel(g, std::move(fn)); }, true},
        {"FadeOutPanelFix", [](FaderControl& f, CanvasGroup* g, Fn fn) { f.FadeOutPanelFix(g, std::move(fn)); },
         false}};
    for (const Case& c : cases) {
        int calls = 0;
        c.op(*fader, panelA, [&calls] { ++calls; });
        // No step has run yet, so a count of 1 means the callback ran inside the call itself.
        EXPECT_EQ(calls, c.atStart ? 1 : 0) << c.name;
        Steps(20);
        EXPECT_EQ(calls, 1) << c.name;
    }
}

TEST_F(FaderControlTest, FadeInShowsThePanelAndFollowsGameTime) {
    panelA->gameObject->SetActive(false);
    Time::timeScale = 0;
    // A null callback is allowed here.
    fader->FadeInPanel(panelA, nullptr);
    EXPECT_TRUE(panelA->gameObject->activeSelf());
    // Thirty frames would finish the 15-frame fade twice over if it ignored the stopped game time.
    Steps(30);
    EXPECT_EQ(panelA->alpha, 0.0f);
    Time::timeScale = 1;
    Steps(17);
    EXPECT_EQ(panelA->alpha, 1.0f);
}

TEST_F(FaderControlTest, CrossFadeHidesTheFirstAndShowsTheSecond) {
    panelB->gameObject->SetActive(false);
    bool done = false;
    fader->SwichPanelFix(panelA, panelB, [&done] { done = true; });
    EXPECT_TRUE(panelB->gameObject->activeSelf());
    Steps(8);
    // Midway the two alphas are complements: what one panel loses the other gains.
    EXPECT_NEAR(panelA->alpha + panelB->alpha, 1.0f, 1e-5);
    Steps(10);
    EXPECT_TRUE(done);
    EXPECT_FALSE(panelA->gameObject->activeSelf());
    EXPECT_EQ(panelA->alpha, 1.0f);
    EXPECT_EQ(panelB->alpha, 1.0f);
}

TEST_F(FaderControlTest, FullScreenFadeCoversThenCallsThenUncoversInRealTime) {
    Time::timeScale = 0;
    int calls = 0;
    fader->Fade([&] {
        ++calls;
        EXPECT_EQ(fader->image->color.a, 1.0f);
        // Hides the cover in the middle of the fade, so the fade has to show it again before
        // uncovering.
        fader->Reset();  // a new game's reset hides the cover
    });
    EXPECT_TRUE(CoverShown());
    // 29 frames are 0.483 s, just short of the half second; two more pass it.
    Steps(29);
    EXPECT_EQ(calls, 0);
    Steps(2);
    // Stops the test here on failure, since the checks below are timed from the callback.
    ASSERT_EQ(calls, 1);
    // The uncovering is seen, over another half second.
    EXPECT_TRUE(CoverShown());
    Steps(15);
    EXPECT_TRUE(CoverShown());
    // Each frame changes alpha by 1/30, so the tolerance allows for one frame either way.
    EXPECT_NEAR(fader->image->color.a, 0.5f, 0.05f);
    Steps(17);
    EXPECT_FALSE(CoverShown());
    EXPECT_EQ(fader->image->color, Color(0.1f, 0.2f, 0.3f, 0));
}

}  // namespace
}  // namespace tessera
