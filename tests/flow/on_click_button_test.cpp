// The world button: it swells while the pointer is over it, shrinks when it leaves, carries an
// interrupted swell on from where it is, and clicks once on a release over it.
#include "flow/on_click_button.hpp"
#include "platform/engine_fixture.hpp"

namespace tessera {
namespace {

struct CountingButton : OnClickButton {
    int clicked = 0;
    void ClickedButton() override { ++clicked; }
};

class OnClickButtonTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::width = 540;
        Screen::height = 1080;
        GameObject* cam = scene.CreateObject("Camera");
        cam->AddComponent<Camera>()->orthographicSize = 5;
        GameObject* go = scene.CreateObject("Play");
        go->transform->localScale = {2, 2, 1};
        go->AddComponent<BoxCollider2D>();
        button = go->AddComponent<CountingButton>();
        Input::PointerMove(kAway);
        Step();
    }
    // Screen centre is world (0, 0); the 2 × 2 box covers 108 pixels either side.
    static constexpr Vector2 kOver = {270, 540};
    static constexpr Vector2 kAway = {20, 20};

    CountingButton* button = nullptr;
};

TEST_F(OnClickButtonTest, ScalesAreTakenWhenTheSceneStarts) {
    EXPECT_EQ(button->fromScale, (Vector3{2, 2, 1}));
    EXPECT_EQ(button->toScale, (Vector3{2.4f, 2.4f, 1.2f}));
    EXPECT_FLOAT_EQ(button->distanceScale, 0.4f);
}

TEST_F(OnClickButtonTest, SwellsWhileOverAndShrinksWhenLeft) {
    Input::PointerMove(kOver);
    Steps(10);
    EXPECT_TRUE(button->onPos);
    EXPECT_GT(button->transform()->localScale.x, 2.3f);
    Input::PointerMove(kAway);
    Steps(20);
    EXPECT_FALSE(button->onPos);
    EXPECT_LT(button->transform()->localScale.x, 2.05f);
    EXPECT_EQ(button->clicked, 0);
}

TEST_F(OnClickButtonTest, InterruptedSwellCarriesOnFromItsScale) {
    Input::PointerMove(kOver);
    Steps(3);
    Input::PointerMove(kAway);
    Step();
    const float turned = button->transform()->localScale.x;
    Step();
    // Shrinking starts where the swell stopped, not from the full swell.
    EXPECT_LE(button->transform()->localScale.x, turned);
    EXPECT_GT(button->transform()->localScale.x, 2.0f);
}

TEST_F(OnClickButtonTest, ReleaseOverItClicksOnceAndPlaysTheSettle) {
    Input::PointerDown(kOver);
    Step();
    Input::PointerUp(kOver);
    Step();
    EXPECT_EQ(button->clicked, 1);
    EXPECT_TRUE(button->running);
    EXPECT_FALSE(button->onPos);
    Steps(30);
    EXPECT_FALSE(button->running);
    EXPECT_EQ(button->clicked, 1);
    EXPECT_NEAR(button->transform()->localScale.x, 2.0f, 0.05f);
}

TEST_F(OnClickButtonTest, ReleaseElsewhereDoesNotClick) {
    Input::PointerDown(kOver);
    Step();
    Input::PointerMove(kAway);
    Step();
    Input::PointerUp(kAway);
    Step();
    EXPECT_EQ(button->clicked, 0);
}

}  // namespace
}  // namespace tessera
