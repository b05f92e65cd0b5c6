// The crowns' wobble: one crown after another through its four phases, round after round, only
// while its object is shown, and turned in world space whatever the row it sits on.
#include "leaderboard/cup_shaker.hpp"
#include "platform/engine_fixture.hpp"

namespace tessera::testing {
namespace {

// Crowns start 0.2 s apart, each tips out for 0.2 s, swings across and back for 0.4 s each and
// settles for 0.2 s; a round starts 1 s after the third crown started.
class CupShakerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneBuild build(scene);
        root = scene.CreateObject<RectTransform>("Table");
        shaker = root->AddComponent<CupShaker>();
        shaker->delayStart = 0.5f;
        shaker->delayBetweenCup = 0.2f;
        shaker->delayNextShake = 1;
        shaker->duration = 0.4f;
        shaker->fromAngle = 10;
        shaker->toAngle = -20;
        for (RectTransform** crown : {&shaker->rect1, &shaker->rect2, &shaker->rect3}) {
            GameObject* row = scene.CreateObject<RectTransform>("Row", root->transform);
            *crown = AsRect(scene.CreateObject<RectTransform>("Crown", row->transform)->transform);
        }
        root->SetActive(false);
    }
    /// Runs up to frame `frame` (1/60 s each) since the table was shown.
    void RunTo(int frame) {
        while (shownFrames < frame) {
            Step();
            ++shownFrames;
        }
    }
    void Show() {
        root->SetActive(true);
        shownFrames = 0;
    }
    static float Angle(const RectTransform* crown) { return crown->worldRotationZ(); }

    GameObject* root = nullptr;
    CupShaker* shaker = nullptr;
    int shownFrames = 0;
};

TEST_F(CupShakerTest, EachCrownTipsSwingsBackAndSettlesInTurn) {
    Show();
    // A phase's frames count from the frame it starts in, so it reaches its end angle one frame
    // before its length is up.
    const struct {
        int frame, crown;
        float angle;
    } expected[] = {
        {29, 1, 0},   {41, 1, 10}, {65, 1, -20}, {89, 1, 10},  {101, 1, 0},  {41, 2, 0},  {53, 2, 10}, {77, 2, -20},
        {101, 2, 10}, {113, 2, 0}, {65, 3, 10},  {89, 3, -20}, {113, 3, 10}, {125, 3, 0}, {113, 1, 0}, {125, 1, 10},
    };
    for (int frame = 0; frame <= 125; ++frame) {
        RunTo(frame);
        for (const auto& e : expected)
            if (e.frame == frame) {
                const RectTransform* crown = e.crown == 1   ? shaker->rect1
                                             : e.crown == 2 ? shaker->rect2
                                                            : shaker->rect3;
                EXPECT_NEAR(Angle(crown), e.angle, 0.01f) << "crown " << e.crown << " at frame " << frame;
            }
    }
}

TEST_F(CupShakerTest, AMissingCrownStopsTheWholeWobble) {
    shaker->rect2 = nullptr;
    shaker->rect1->localEulerAngles.z = 7;
    Show();
    RunTo(120);
    EXPECT_FLOAT_EQ(Angle(shaker->rect1), 7);
}

TEST_F(CupShakerTest, HiddenItStopsAndShownAgainItStartsOverUpright) {
    Show();
    RunTo(50);
    ASSERT_NE(Angle(shaker->rect1), 0);
    root->SetActive(false);
    const float stopped = Angle(shaker->rect1);
    Steps(60);
    EXPECT_FLOAT_EQ(Angle(shaker->rect1), stopped);
    Show();
    EXPECT_FLOAT_EQ(Angle(shaker->rect1), 0) << "upright again at once";
    RunTo(29);
    EXPECT_FLOAT_EQ(Angle(shaker->rect1), 0) << "and waiting its first delay";
    RunTo(41);
    EXPECT_NEAR(Angle(shaker->rect1), 10, 0.01f);
}

TEST_F(CupShakerTest, TheAngleIsTheCrownsOnScreenWhateverItsRowsTurn) {
    shaker->rect1->parent()->localEulerAngles.z = 30;
    shaker->rect1->localEulerAngles.z = 5;
    Show();
    EXPECT_NEAR(Angle(shaker->rect1), 0, 1e-3f);
    RunTo(41);
    EXPECT_NEAR(Angle(shaker->rect1), 10, 0.01f);
}

}  // namespace
}  // namespace tessera::testing
