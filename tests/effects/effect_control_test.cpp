// Tweens: the easing curve, exact end values, callbacks once, and which axes each one moves.
#include <cmath>

#include "effects/effect_control.hpp"
#include "platform/engine_fixture.hpp"

namespace tessera {
namespace {

// Runs EffectControl's coroutines on a stepped scene and reads transforms, colours and material
// values between frames. Each tween is started on a component of a separate host object, so the
// object it moves can be inactive or become hidden while the routine lives on. StartCoroutine runs
// a routine up to its first wait, so some results are checked before a step is taken.
// Time::timeScale is set to zero where a routine has to follow real time.
class EffectControlTest : public engine::testing::EngineTest {
protected:
    // Host adds no behaviour; it exists because a coroutine needs a component to own it. Every
    // call creates another host object, so a test calls this once and keeps the pointer.
    Component* Runner() {
        struct Host : Component {};
        return scene.CreateObject("host")->AddComponent<Host>();
    }
};

TEST_F(EffectControlTest, QuartEaseInOutPassesItsMarks) {
    // The first half follows 8t⁴, so 0.25 gives 8 × 0.00390625 = 0.03125. The second half mirrors
    // it: 0.75 gives 1 - 0.03125 = 0.96875.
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
    // The limit of 200 frames ends the loop if the callback does not come, so the test fails on
    // the count below instead of hanging.
    while (calls == 0 && frames < 200) {
        Step();
        ++frames;
        if (calls == 0) {
            // Checked only before the callback: the scale may approach 2 from below but must not
            // pass it on the way.
            EXPECT_LE(target->transform->localScale.x, 2.0f);
        }
    }
    EXPECT_EQ(calls, 1);
    // Exact equality holds only if the tween finishes by assigning the target; a sum of frame
    // steps would carry rounding error.
    EXPECT_EQ(target->transform->localScale, (Vector3{2, 2, 2}));
    // 60 frames make one second; the step that passes it is the 60th or 61st, and the end comes a frame later.
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 61);
    // Extra frames after the end would reveal a routine that runs on and calls back again.
    Steps(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(EffectControlTest, MoveLocalWaiterKeepsTheLocalY) {
    Component* host = Runner();
    GameObject* obj = scene.CreateObject("obj");
    obj->transform->localPosition = {0, 3, 0};
    // The two times add up to 0.75 s, or 45 frames. The first check comes after 10 frames and the
    // last after 70, well past the end. The target's y of 9 is ignored, so y stays at 3.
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
    // No step follows: for an inactive object the one-second duration is skipped, and both the
    // final position and the callback happen inside StartCoroutine.
    host->StartCoroutine(EffectControl::MoveLocal(obj, {1, 2, 0}, 1.0f, [&done] { done = true; }));
    EXPECT_TRUE(done);
    EXPECT_EQ(obj->transform->localPosition, (Vector3{1, 2, 0}));
}

TEST_F(EffectControlTest, ShakeUsesRealTimeAndReturnsToItsStart) {
    Component* host = Runner();
    GameObject* obj = scene.CreateObject("obj");
    obj->transform->localPosition = {1, 1, 0};
    // With scaled time stopped, the shake can only run out if it counts real time.
    Time::timeScale = 0;
    host->StartCoroutine(EffectControl::StartShakeGO(obj, 0.2f, 0.1f));
    // Three frames are 0.05 s, inside the shake; the ten that follow bring it to about 0.217 s,
    // past both arguments. The object has no parent, so its world position equals the local one
    // set above.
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
    // Five frames are 0.083 s of a 0.5 s tween. The 60 frames after the deactivation would be
    // ample to finish it, so a missing callback means the routine was ended, not delayed. The
    // scale stays where it was, so callers cannot count on the callback for clean-up.
    Steps(5);
    host->gameObject->SetActive(false);
    Steps(60);
    EXPECT_FALSE(called);
    EXPECT_LT(obj->transform->localScale.x, 3.0f);
}

TEST_F(EffectControlTest, FadeInCanvasToUsesUnscaledTimeAndEndsAtItsTarget) {
    Component* host = Runner();
    GameObject* title = scene.CreateObject<RectTransform>("title");
    auto* image = title->AddComponent<Image>();
    // Starting opaque shows that the fade itself sets alpha to 0 as soon as it starts.
    image->color = Color(0.2f, 0.4f, 0.6f, 1);
    Time::timeScale = 0;
    host->StartCoroutine(EffectControl::FadeInCanvasTo(title, 0.5f, 0.5f));
    EXPECT_EQ(image->color.a, 0.0f);
    Steps(15);
    // 15 frames are 0.25 s, half the duration, so alpha is half of the 0.5 target.
    EXPECT_NEAR(image->color.a, 0.25f, 0.01f);
    Steps(20);
    EXPECT_EQ(image->color, Color(0.2f, 0.4f, 0.6f, 0.5f));
}

TEST_F(EffectControlTest, CanvasAndMaterialFadesEndExactlyAndKeepTheColour) {
    struct Case {
        const char* name;
        // A plain function pointer lets one loop run all four fades, so they must keep exactly
        // this signature.
        Routine (*fade)(GameObject*, float);
        float start, end;
    };
    const Case cases[] = {{"FadeInCanvas", &EffectControl::FadeInCanvas, 0, 1},
                          {"FadeOutCanvas", &EffectControl::FadeOutCanvas, 1, 0},
                          {"FadeIn", &EffectControl::FadeIn, 0, 1},
                          {"FadeOut", &EffectControl::FadeOut, 1, 0}};
    Component* host = Runner();
    for (const Case& c : cases) {
        GameObject* obj = scene.CreateObject<RectTransform>(c.name);
        auto* image = obj->AddComponent<Image>();
        // An alpha of 0.6 is neither end of a fade, so each one has to set its own starting value.
        image->color = Color(0.3f, 0.5f, 0.7f, 0.6f);
        auto* mesh = obj->AddComponent<MeshRenderer>();
        // FadeIn and FadeOut drive the material's _alpha, the canvas pair the image's colour. The
        // -1 given to GetFloat lies outside the 0 to 1 range of a fade.
        auto alpha = [&] {
            return c.fade == &EffectControl::FadeIn || c.fade == &EffectControl::FadeOut
                       ? mesh->material()->GetFloat("_alpha", -1)
                       : image->color.a;
        };
        host->StartCoroutine(c.fade(obj, 0.25f));
        // One frame's share is (1/60) / 0.25 = 0.067, just within the tolerance of 0.07.
        EXPECT_NEAR(alpha(), c.start, 0.07f) << c.name;  // the UI fades take a frame's step at once
        Steps(8);
        EXPECT_GT(alpha(), 0.0f) << c.name;
        EXPECT_LT(alpha(), 1.0f) << c.name;
        Steps(12);
        EXPECT_EQ(alpha(), c.end) << c.name;
        // Forcing alpha to 1 compares only the colour channels. For the material fades it shows
        // that the image's colour was left alone.
        EXPECT_EQ(image->color.WithAlpha(1), Color(0.3f, 0.5f, 0.7f, 1)) << c.name;
    }
}

TEST_F(EffectControlTest, MoveAnchorLandsOnItsTargetAndCallsBackOnce) {
    Component* host = Runner();
    auto* rec = AsRect(scene.CreateObject<RectTransform>("panel")->transform);
    rec->anchoredPosition = {100, -40};
    int calls = 0;
    host->StartCoroutine(EffectControl::MoveAnchor(rec, {-300, 60}, 0.3f, [&calls] { ++calls; }));
    // Nine frames are half of the 0.3 s move, so x lies strictly between both ends; 24 frames in
    // all are past its 18.
    Steps(9);
    EXPECT_GT(rec->anchoredPosition.x, -300.0f);
    EXPECT_LT(rec->anchoredPosition.x, 100.0f);
    Steps(15);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(rec->anchoredPosition, (Vector2{-300, 60}));
}

TEST_F(EffectControlTest, FadeOutSpriteHidesItsObjectAtTheEnd) {
    Component* host = Runner();
    GameObject* star = scene.CreateObject("star");
    auto* sprite = star->AddComponent<SpriteRenderer>();
    sprite->color = Color(1, 0.8f, 0.2f, 0.4f);
    // Gives the clock a frame delta of 1/60 s before the fade starts, which the next alpha check
    // relies on.
    Step();
    host->StartCoroutine(EffectControl::FadeOutSprite(star, 0.5f));
    // The fade begins at 1, not at the sprite's 0.4, and takes its first step at once: 1 - (1/60)
    // / 0.5 = 1 - 1/30.
    EXPECT_NEAR(sprite->color.a, 1 - 1 / 30.0f, 1e-4);
    Steps(15);
    EXPECT_TRUE(star->activeSelf());
    Steps(20);
    EXPECT_FALSE(star->activeSelf());
    // The last step may carry alpha slightly below zero, so the check is not for equality.
    EXPECT_LE(sprite->color.a, 0.0f);
    EXPECT_EQ(sprite->color.WithAlpha(1), Color(1, 0.8f, 0.2f, 1));
}

TEST_F(EffectControlTest, AtOnceOperationsSetTheirValue) {
    GameObject* obj = scene.CreateObject<RectTransform>("obj");
    auto* image = obj->AddComponent<Image>();
    image->color = Color(0.5f, 0.5f, 0.5f, 0.3f);
    auto* sprite = obj->AddComponent<SpriteRenderer>();
    sprite->color = Color(0.5f, 0.5f, 0.5f, 0.3f);
    auto* mesh = obj->AddComponent<MeshRenderer>();
    // These calls need no host and no step. One object carries all three renderers, so each check
    // also shows which of them the call writes to.
    EffectControl::FadeInCanvasNow(obj);
    EXPECT_EQ(image->color, Color(0.5f, 0.5f, 0.5f, 1));
    EffectControl::FadeOutCanvasNow(obj);
    EXPECT_EQ(image->color, Color(0.5f, 0.5f, 0.5f, 0));
    EffectControl::FadeInSpriteNow(obj);
    EXPECT_EQ(sprite->color, Color(0.5f, 0.5f, 0.5f, 1));
    EffectControl::FadeOutNow(obj);
    EXPECT_EQ(mesh->material()->GetFloat("_alpha", -1), 0.0f);
    EffectControl::FadeInNow(obj);
    EXPECT_EQ(mesh->material()->GetFloat("_alpha", -1), 1.0f);
    EffectControl::MoveAnchorNow(obj, {12, 34});
    EXPECT_EQ(AsRect(obj->transform)->anchoredPosition, (Vector2{12, 34}));
}

}  // namespace
}  // namespace tessera

namespace tessera {
namespace {

TEST_F(EffectControlTest, ScaleInOutLandsOnItsTargetsEvenWithLongFrames) {
    // At a high time scale one frame can be longer than the whole tween; the scale must not swing
    // past the targets (it once grew without bound and brought the renderer down).
    Component* host = Runner();
    GameObject* obj = scene.CreateObject("obj");
    // Makes 5 s the current frame delta before the tween's first part runs.
    Step(5.0);
    // A 5 s frame is 25 times the 0.2 s duration. Without a limit on the fraction, the scale would
    // reach 1 + 0.3 × 25 = 8.5.
    host->StartCoroutine(EffectControl::ScaleInOut(obj->transform, {1, 1, 1}, {1.3f, 1.3f, 1}, 0.2f));
    for (int i = 0; i < 6; ++i) {
        Step(5.0);
        EXPECT_LE(obj->transform->localScale.x, 1.3f + 1e-5f);
        EXPECT_GE(obj->transform->localScale.x, 1.0f - 1e-5f);
    }
    EXPECT_EQ(obj->transform->localScale, (Vector3{1, 1, 1}));
}

}  // namespace
}  // namespace tessera
