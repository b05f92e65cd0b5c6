// The spread: its start delay, one way without repeating, back and forth with it.
#include "effects/ui_spread.hpp"
#include "platform/engine_fixture.hpp"

namespace tessera {
namespace {

class UISpreadTest : public engine::testing::EngineTest {
protected:
    // The fields are set inside the build scope, so the spread already has them when it starts.
    // The image is kept in the fixture for the tests to read its alpha.
    UISpread* Make(bool repeating) {
        SceneBuild build(scene);
        GameObject* go = scene.CreateObject<RectTransform>("ring");
        image = go->AddComponent<Image>();
        image->color = Color(0.9f, 0.7f, 0.1f, 1);
        auto* spread = go->AddComponent<UISpread>();
        spread->Duration = 0.5f;
        spread->delayStart = 0.25f;
        spread->fromScale = 1;
        spread->toScale = 2;
        spread->fromOpacity = 1;
        spread->toOpacity = 0;
        spread->repeating = repeating;
        return spread;
    }
    float Scale(UISpread* s) const { return s->transform()->localScale.x; }

    Image* image = nullptr;
};

TEST_F(UISpreadTest, WaitsItsDelayThenSpreadsOnceAndStops) {
    UISpread* spread = Make(false);
    EXPECT_EQ(Scale(spread), 1.0f);
    Steps(15);
    EXPECT_EQ(Scale(spread), 1.0f);
    EXPECT_TRUE(spread->starting);
    // The first 15 frames used up the 0.25 s delay, so these 15 are half of the 0.5 s spread:
    // scale 1.5, alpha 0.5.
    Steps(15);
    EXPECT_NEAR(Scale(spread), 1.5f, 0.01f);
    EXPECT_NEAR(image->color.a, 0.5f, 0.01f);
    Steps(20);
    EXPECT_TRUE(spread->DoneAnimate());
    EXPECT_EQ(Scale(spread), 2.0f);
    Steps(60);
    EXPECT_EQ(Scale(spread), 2.0f);
    EXPECT_EQ(image->color, Color(0.9f, 0.7f, 0.1f, 0));
}

TEST_F(UISpreadTest, RepeatingPlaysBackAndForth) {
    UISpread* spread = Make(true);
    // 15 frames of delay and 30 of spread end exactly at the turn.
    Steps(15 + 30);
    // At the turn the ends swap: the next spread runs from 2 back to 1.
    EXPECT_EQ(spread->frSc, (Vector3{2, 2, 2}));
    EXPECT_EQ(spread->fromOpacity, 0.0f);
    // The delay is not repeated at the turn: 15 frames later the way back is already half done.
    Steps(15);
    EXPECT_NEAR(Scale(spread), 1.5f, 0.01f);
    EXPECT_NEAR(image->color.a, 0.5f, 0.01f);
    Steps(15);
    EXPECT_NEAR(Scale(spread), 1.0f, 1e-4);
    Steps(30);
    EXPECT_NEAR(Scale(spread), 2.0f, 1e-4);
}

TEST_F(UISpreadTest, StoppedSpreadHoldsUntilResetAndRestartsOnShowing) {
    UISpread* spread = Make(false);
    // 25 frames are 10 past the delay, so the spread is stopped on its way, with the scale between
    // its ends.
    Steps(25);
    spread->StopAction();
    const float held = Scale(spread);
    Steps(30);
    EXPECT_EQ(Scale(spread), held);
    spread->Reset();
    // Hiding and showing the object puts it back to its first scale and alpha, with the start
    // delay still to run.
    spread->gameObject->SetActive(false);
    spread->gameObject->SetActive(true);
    EXPECT_EQ(Scale(spread), 1.0f);
    EXPECT_FALSE(spread->starting);
    EXPECT_EQ(image->color.a, 1.0f);
}

}  // namespace
}  // namespace tessera
