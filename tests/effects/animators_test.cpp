// The decorative animators: the wobble's pause, the bump's restart, the turners' direction.
#include <algorithm>
#include <cmath>

#include "effects/on_change_scale.hpp"
#include "effects/rotate.hpp"
#include "effects/ui_shaker.hpp"
#include "platform/engine_fixture.hpp"

namespace tessera {
namespace {

class AnimatorsTest : public engine::testing::EngineTest {};

TEST_F(AnimatorsTest, PausedShakerKeepsStillUntilResumed) {
    UIShaker* shaker = nullptr;
    {
        SceneBuild build(scene);
        shaker = scene.CreateObject("button")->AddComponent<UIShaker>();
        shaker->duration = 0.4f;
        shaker->delay = 0.5f;
        // Paused before the first step, so that no frame of wobble can slip in.
        shaker->Pause();
    }
    float largest = 0;
    // 120 frames are two seconds, more than twice the 0.9 seconds of duration and delay together,
    // so a shaker that ignored the pause would have moved by now.
    for (int i = 0; i < 120; ++i) {
        Step();
        largest = std::max(largest, std::fabs(shaker->transform()->localEulerAngles.z));
    }
    EXPECT_EQ(largest, 0.0f);
    shaker->Resume();
    // One second covers a full round of wobble and delay, so the 8 degree peak has to come up
    // wherever the round begins.
    for (int i = 0; i < 60; ++i) {
        Step();
        largest = std::max(largest, std::fabs(shaker->transform()->localEulerAngles.z));
    }
    EXPECT_GT(largest, 7.0f);
}

TEST_F(AnimatorsTest, ShakerWobblesOutAcrossAndBackToRest) {
    auto* shaker = scene.CreateObject("button")->AddComponent<UIShaker>();
    shaker->duration = 0.4f;  // 24 frames: 6 out, 12 across, 6 back
    shaker->delay = 1.0f;
    float lowest = 0, highest = 0;
    // Two frames more than the wobble's 24, and well short of the end of the one-second delay, so
    // the last angle read is the rest between wobbles.
    for (int i = 0; i < 26; ++i) {
        Step();
        lowest = std::min(lowest, shaker->transform()->localEulerAngles.z);
        highest = std::max(highest, shaker->transform()->localEulerAngles.z);
    }
    EXPECT_FLOAT_EQ(lowest, -8);
    EXPECT_FLOAT_EQ(highest, 8);
    EXPECT_FLOAT_EQ(shaker->transform()->localEulerAngles.z, 0);
}

TEST_F(AnimatorsTest, ChangeBumpRestartsAndSettlesBackExactly) {
    GameObject* score = nullptr;
    OnChangeScale* bump = nullptr;
    {
        SceneBuild build(scene);
        score = scene.CreateObject("score");
        score->transform->localScale = {2, 2, 1};
        bump = score->AddComponent<OnChangeScale>();
        bump->f = 1.5f;
    }
    // The starting scale times f: 2 × 1.5 = 3 for x and y, 1 × 1.5 = 1.5 for z.
    EXPECT_EQ(bump->to, (Vector3{3, 3, 1.5f}));
    bump->OnChange();
    Steps(3);
    // Comes while the first bump is still under way. Had the second taken the scale of that moment
    // as its rest, the exact comparison at the end would fail.
    bump->OnChange();
    EXPECT_TRUE(bump->running);
    Steps(30);
    EXPECT_FALSE(bump->running);
    EXPECT_EQ(score->transform->localScale, (Vector3{2, 2, 1}));
}

TEST_F(AnimatorsTest, TurnersTurnAgainstTheirSense) {
    auto* z = scene.CreateObject("ring")->AddComponent<RotateZ>();
    z->speed = 60;
    auto* y = scene.CreateObject("coin")->AddComponent<RotateY>();
    y->speed = 60;
    y->rotateRight = -1;
    Steps(60);
    // 60 degrees a second for 60 frames is one second's turn. A positive speed turns towards
    // negative angles, and rotateRight = -1 flips that; the tolerance covers the rounding of 60
    // added steps.
    EXPECT_NEAR(z->transform()->localEulerAngles.z, -60, 1e-3);
    EXPECT_NEAR(y->transform()->localEulerAngles.y, 60, 1e-3);
}

}  // namespace
}  // namespace tessera
