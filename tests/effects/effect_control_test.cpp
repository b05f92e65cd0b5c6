// Tweens: the easing curve, exact end values, callbacks once, and which axes each one moves.
#include "effects/effect_control.hpp"
#include "platform/engine_fixture.hpp"

#include <cmath>

namespace tessera {
namespace {

class EffectControlTest : public engine::testing::EngineTest {
protected:
    Component* Runner() {
        struct Host : Component {};
        return scene.CreateObject("host")->AddComponent<Host>();
    }
};

TEST_F(EffectControlTest, QuartEaseInOutPassesItsMarks) {
    const std::pair<float, float> marks[] = {{0, 0}, {0.25f, 0.03125f}, {0.5f, 0.5f}, {0.75f, 0.96875f}, {1, 1}};
    for (auto [t, v] : marks) EXPECT_FLOAT_EQ(EffectControl::quartEaseInOut(t), v) << t;
}

TEST_F(EffectControlTest, ScaleEndsExactlyAtTargetAndCallsBackOnceAFrameAfterTheDuration) {
    Component* host = Runner();
    GameObject* target = scene.CreateObject("target");
    int calls = 0;
    Step();
    host->StartCoroutine(EffectControl::Scale(target->transform, {2, 2, 2}, 1.0f, [&calls] { ++calls; }));
    int frames = 0;
    while (calls == 0 && frames < 200) {
        Step();
        ++frames;
        if (calls == 0) {
            EXPECT_LE(target->transform->localScale.x, 2.0f);
        }
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(target->transform->localScale, (Vector3{2, 2, 2}));
    // 60 frames make one second; the step that passes it is the 60th or 61st, and the end comes a frame later.
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 61);
    Steps(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(EffectControlTest, MoveLocalWaiterKeepsTheLocalY) {
    Component* host = Runner();
    GameObject* obj = scene.CreateObject("obj");
    obj->transform->localPosition = {0, 3, 0};
    host->StartCoroutine(EffectControl::MoveLocalWaiter(obj, {4, 9, 2}, 0.5f, 0.25f));
    Steps(10);
    EXPECT_EQ(obj->transform->localPosition, (Vector3{0, 3, 0}));  // still waiting
    Steps(60);
    EXPECT_EQ(obj->transform->localPosition, (Vector3{4, 3, 2}));
}

TEST_F(EffectControlTest, MoveLocalOnAnInactiveObjectEndsAtOnce) {
    Component* host = Runner();
    GameObject* obj = scene.CreateObject("obj");
    obj->SetActive(false);
    bool done = false;
    host->StartCoroutine(EffectControl::MoveLocal(obj, {1, 2, 0}, 1.0f, [&done] { done = true; }));
    EXPECT_TRUE(done);
    EXPECT_EQ(obj->transform->localPosition, (Vector3{1, 2, 0}));
}

TEST_F(EffectControlTest, ShakeUsesRealTimeAndReturnsToItsStart) {
    Component* host = Runner();
    GameObject* obj = scene.CreateObject("obj");
    obj->transform->localPosition = {1, 1, 0};
    Time::timeScale = 0;
    host->StartCoroutine(EffectControl::StartShakeGO(obj, 0.2f, 0.1f));
    Steps(3);
    const Vector3 mid = obj->transform->position();
    EXPECT_LE(std::fabs(mid.x - 1), 0.2f);
    Steps(10);
    EXPECT_EQ(obj->transform->position(), (Vector3{1, 1, 0}));
}

TEST_F(EffectControlTest, DeactivatingTheRunnerEndsATweenWithoutItsCallback) {
    Component* host = Runner();
    GameObject* obj = scene.CreateObject("obj");
    bool called = false;
    host->StartCoroutine(EffectControl::Scale(obj->transform, {3, 3, 3}, 0.5f, [&called] { called = true; }));
    Steps(5);
    host->gameObject->SetActive(false);
    Steps(60);
    EXPECT_FALSE(called);
    EXPECT_LT(obj->transform->localScale.x, 3.0f);
}

}  // namespace
}  // namespace tessera
