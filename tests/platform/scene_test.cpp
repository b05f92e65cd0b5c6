// Lifecycle calls and activation semantics of scene objects, transforms and pointer delivery.
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine_fixture.hpp"

namespace engine::testing {
namespace {

// Checks scene behaviour mostly through exact logs: hooks of the test components append to this
// shared list, and a test clears it once its set-up is done, acts, then compares the whole list,
// so a missing, extra or misplaced call fails. Frames are driven by Step on the fixture's scene or
// RunUpdates on a local one, and clicks by Input calls followed by a dispatch. The transform tests
// compare numbers instead, two of them bit by bit. The ChangeMark tests read changed() and
// IdleSeconds(), the two answers that tell a window whether to draw and how long it may sleep.
std::vector<std::string> calls;

// Awake also logs `value`, which shows whether the fields had been set by the time it ran; the
// other hooks log the tag alone.
struct Lifecycle : Component {
    std::string tag;
    int value = 0;
    void Awake() override { calls.push_back(tag + ".Awake(" + std::to_string(value) + ")"); }
    void OnEnable() override { calls.push_back(tag + ".OnEnable"); }
    void Start() override { calls.push_back(tag + ".Start"); }
    void Update() override { calls.push_back(tag + ".Update"); }
    void OnDisable() override { calls.push_back(tag + ".OnDisable"); }
    void OnMouseDown() override { calls.push_back(tag + ".OnMouseDown"); }
    void OnMouseUp() override { calls.push_back(tag + ".OnMouseUp"); }
};

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The log is a global of the file, so what an earlier test left would otherwise lead the
        // next comparison.
        calls.clear();
    }
    // Outside a SceneBuild the component awakes as it is added, before the tag is set here, so
    // tests that call this without a build must clear the log before they compare.
    Lifecycle* Make(const std::string& tag, Transform* parent = nullptr) {
        auto* c = scene.CreateObject(tag, parent)->AddComponent<Lifecycle>();
        c->tag = tag;
        return c;
    }
};

TEST_F(SceneTest, AwakeWaitsForTheBuildToSetFields) {
    {
        // Awake and OnEnable are held back until this object goes out of scope, so the inner
        // braces are part of the test: the log is empty inside them and filled just after.
        SceneBuild build(scene);
        auto* a = Make("a");
        a->value = 7;
        auto* b = Make("b");
        b->value = 9;
        EXPECT_TRUE(calls.empty());
    }
    // Awake and OnEnable run as a pair for one component before the next gets its turn, in
    // creation order.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake(7)", "a.OnEnable", "b.Awake(9)", "b.OnEnable"}));
    calls.clear();
    Step();
    Step();
    // Both Starts come before the first Update, and the second frame brings updates alone.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.Update", "b.Update"}));
}

TEST_F(SceneTest, ParentDeactivationDisablesChildrenAndReactivationDoesNotAwakeAgain) {
    auto* parent = Make("p");
    auto* child = Make("c", parent->transform());
    Step();
    calls.clear();
    parent->gameObject->SetActive(false);
    // The parent is told before its child, here and when both come back on.
    EXPECT_EQ(calls, (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
    EXPECT_FALSE(child->gameObject->activeInHierarchy());
    EXPECT_TRUE(child->gameObject->activeSelf());
    calls.clear();
    // A frame under the inactive parent must log nothing, which shows that the child's updates
    // stop although its own flag is still true.
    Step();
    EXPECT_TRUE(calls.empty());
    parent->gameObject->SetActive(true);
    // Neither Awake nor Start appears again: both ran before the parent was turned off.
    EXPECT_EQ(calls, (std::vector<std::string>{"p.OnEnable", "c.OnEnable"}));
}

TEST_F(SceneTest, ObjectMadeInactiveAwakesOnFirstActivation) {
    Lifecycle* c = nullptr;
    {
        SceneBuild build(scene);
        c = Make("late");
        // Turned off before the build ends, so the end of the build finds an inactive object and
        // leaves its Awake pending.
        c->gameObject->SetActive(false);
    }
    EXPECT_TRUE(calls.empty());
    c->gameObject->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake(0)", "late.OnEnable"}));
}

TEST_F(SceneTest, ChildOfInactiveParentKeepsItsOwnFlagSilently) {
    auto* parent = Make("p");
    auto* child = Make("c", parent->transform());
    parent->gameObject->SetActive(false);
    // Drops the OnDisable calls caused by the parent, leaving what the child's own flag causes:
    // nothing, since the child is inactive in the hierarchy before and after both changes.
    calls.clear();
    child->gameObject->SetActive(false);
    child->gameObject->SetActive(true);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SceneTest, InstantiateBuildsThenAwakes) {
    // The prefab's function fills in the new object before it awakes, hence the 3 in the logged
    // Awake.
    Prefab prefab{"block", [](GameObject& go) {
                      auto* c = go.AddComponent<Lifecycle>();
                      c->tag = "block";
                      c->value = 3;
                      go.transform->localScale = {0.5f, 0.5f, 1};
                  }};
    GameObject* parent = scene.CreateObject("pool");
    parent->transform->localPosition = {2, 1, 0};
    GameObject* go = scene.Instantiate(prefab, parent->transform);
    EXPECT_EQ(calls, (std::vector<std::string>{"block.Awake(3)", "block.OnEnable"}));
    EXPECT_EQ(go->transform->parent(), parent->transform);
    // The new object has no offset of its own, so it lands on its parent; its scale of 0.5 does
    // not move its origin.
    EXPECT_EQ(go->transform->position(), (Vector3{2, 1, 0}));
}

TEST_F(SceneTest, TransformComposesParentsAndKeepsWorldPositionWhenAsked) {
    GameObject* root = scene.CreateObject("root");
    root->transform->localPosition = {1, 2, 0};
    root->transform->localScale = {2, 2, 1};
    root->transform->localEulerAngles = {0, 0, 90};
    GameObject* child = scene.CreateObject("child", root->transform);
    child->transform->localPosition = {1, 0, 0};
    const Vector3 p = child->transform->position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 4, 1e-5);  // (1,0) scaled by 2, turned a quarter counter-clockwise, moved by (1,2)
    // With `true` the world pose is kept and the local values are rewritten: the position becomes
    // (1, 4), and the root's scale of 2 moves into the child's own scale.
    child->transform->SetParent(nullptr, true);
    EXPECT_NEAR(child->transform->localPosition.x, 1, 1e-5);
    EXPECT_NEAR(child->transform->localPosition.y, 4, 1e-5);
    EXPECT_EQ(child->transform->localScale, (Vector3{2, 2, 1}));
    child->transform->SetPosition({5, 5, 0});
    // The way back needs the inverse of the root: (5, 5) less (1, 2) is (4, 3), turned back a
    // quarter is (3, -4), halved is (1.5, -2). The looser tolerance below leaves room for the
    // rounding of both directions.
    child->transform->SetParent(root->transform, true);
    const Vector3 back = child->transform->position();
    EXPECT_NEAR(back.x, 5, 1e-4);
    EXPECT_NEAR(back.y, 5, 1e-4);
}

// Turns `target` back on from inside its own Update or Start, once.
struct Switcher : Lifecycle {
    // Each hook is emptied by std::exchange before it is called, so later frames find nothing to
    // run. It is called after the base class has logged, so the trigger's own entry precedes
    // whatever the hook causes.
    std::function<void()> onUpdate, onStart;
    void Start() override {
        Lifecycle::Start();
        if (auto f = std::exchange(onStart, nullptr)) f();
    }
    void Update() override {
        Lifecycle::Update();
        if (auto f = std::exchange(onUpdate, nullptr)) f();
    }
};

// Three ways to take a component out of the updates and back: its object's active flag, its own
// enabled flag, or a move under an inactive parent.
enum class Turn { Activate, Enable, Reparent };

// A component turned on during the frame's updates is updated in that frame when it comes later in
// creation order than the one that turned it on, as a walk over every component would find it;
// one that comes earlier waits for the next frame.
TEST_F(SceneTest, ComponentTurnedOnDuringUpdatesIsUpdatedInTheFrameOnlyIfCreatedLater) {
    // `frame` is the log of the frame in which the trigger acts, `next` that of the one after.
    struct Case {
        Turn turn;
        bool earlierTurnsOnLater;
        std::vector<std::string> frame, next;
    };
    // Take Activate: when a turns on b, the walk has yet to reach b, so b.OnEnable is followed by
    // b.Update in the same frame. When b turns on a, the walk is already past a, so only
    // a.OnEnable appears. Reparent expects the same updates but no OnEnable.
    const std::vector<Case> cases = {
        {Turn::Activate, true, {"a.Update", "b.OnEnable", "b.Update"}, {"a.Update", "b.Update"}},
        {Turn::Activate, false, {"b.Update", "a.OnEnable"}, {"a.Update", "b.Update"}},
        {Turn::Enable, true, {"a.Update", "b.OnEnable", "b.Update"}, {"a.Update", "b.Update"}},
        {Turn::Enable, false, {"b.Update", "a.OnEnable"}, {"a.Update", "b.Update"}},
        {Turn::Reparent, true, {"a.Update", "b.Update"}, {"a.Update", "b.Update"}},
        {Turn::Reparent, false, {"b.Update"}, {"a.Update", "b.Update"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "turn " << int(k.turn) << (k.earlierTurnsOnLater ? ", a turns on b" : ", b turns on a"));
        // A scene of its own for each case, so that objects of the earlier cases add nothing to
        // the log.
        Scene local;
        GameObject* holder = local.CreateObject("holder");
        holder->SetActive(false);
        Switcher* a = local.CreateObject("a")->AddComponent<Switcher>();
        a->tag = "a";
        Switcher* b = local.CreateObject("b")->AddComponent<Switcher>();
        b->tag = "b";
        Switcher* trigger = k.earlierTurnsOnLater ? a : b;
        Switcher* target = k.earlierTurnsOnLater ? b : a;
        local.RunUpdates();  // both start
        switch (k.turn) {
            case Turn::Activate: target->gameObject->SetActive(false); break;
            case Turn::Enable: target->SetEnabled(false); break;
            case Turn::Reparent: target->transform()->SetParent(holder->transform); break;
        }
        local.RunUpdates();  // the target sits one frame out
        // Drops the starts, the first updates and any OnDisable from putting the target away.
        calls.clear();
        trigger->onUpdate = [&k, target] {
            switch (k.turn) {
                case Turn::Activate: target->gameObject->SetActive(true); break;
                case Turn::Enable: target->SetEnabled(true); break;
                case Turn::Reparent: target->transform()->SetParent(nullptr); break;
            }
        };
        local.RunUpdates();
        EXPECT_EQ(calls, k.frame);
        calls.clear();
        // Whichever turned the other on, the following frame is back to creation order with one
        // update each.
        local.RunUpdates();
        EXPECT_EQ(calls, k.next);
    }
}

// The same for Start: an object first activated by a Start starts in that frame when it was
// created later.
TEST_F(SceneTest, ObjectFirstActivatedByAStartStartsInTheFrameOnlyIfCreatedLater) {
    struct Case {
        bool earlierTurnsOnLater;
        std::vector<std::string> frame, next;
    };
    // The Start pass is finished before the updates begin. When a wakes b, b still gets its Start
    // in that pass. When b wakes a, a awakes at once but has missed the pass, so it has neither
    // Start nor Update until the next frame.
    const std::vector<Case> cases = {
        {true, {"a.Start", "b.Awake(0)", "b.OnEnable", "b.Start", "a.Update", "b.Update"}, {"a.Update", "b.Update"}},
        {false, {"b.Start", "a.Awake(0)", "a.OnEnable", "b.Update"}, {"a.Start", "a.Update", "b.Update"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.earlierTurnsOnLater ? "a turns on b" : "b turns on a");
        Scene local;
        Switcher *a = nullptr, *b = nullptr;
        {
            // The build lets the target be turned off before it awakes; without it, Awake would
            // have run already and could not show up in the frame's log.
            SceneBuild build(local);
            a = local.CreateObject("a")->AddComponent<Switcher>();
            a->tag = "a";
            b = local.CreateObject("b")->AddComponent<Switcher>();
            b->tag = "b";
            (k.earlierTurnsOnLater ? b : a)->gameObject->SetActive(false);
        }
        Switcher* target = k.earlierTurnsOnLater ? b : a;
        (k.earlierTurnsOnLater ? a : b)->onStart = [target] { target->gameObject->SetActive(true); };
        // The trigger awoke at the end of the build, and those entries are not part of the frame.
        calls.clear();
        local.RunUpdates();
        EXPECT_EQ(calls, k.frame);
        calls.clear();
        local.RunUpdates();
        EXPECT_EQ(calls, k.next);
    }
}

// A pooled object is awoken when it is built and put away before its first frame; it starts
// whenever it is next turned on, however many frames later.
TEST_F(SceneTest, ComponentPutAwayBeforeItsFirstFrameStartsWhenTurnedOnLater) {
    struct Case {
        Turn turn;
        std::vector<std::string> calls;
    };
    // No case expects an Awake, since it ran when the component was added. Reparent logs no
    // OnEnable, yet the pending Start must still be found.
    const std::vector<Case> cases = {
        {Turn::Activate, {"c.OnEnable", "c.Start", "c.Update"}},
        {Turn::Enable, {"c.OnEnable", "c.Start", "c.Update"}},
        {Turn::Reparent, {"c.Start", "c.Update"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "turn " << int(k.turn));
        Scene local;
        GameObject* holder = local.CreateObject("holder");
        holder->SetActive(false);
        Lifecycle* c = local.CreateObject("c")->AddComponent<Lifecycle>();
        c->tag = "c";
        switch (k.turn) {
            case Turn::Activate: c->gameObject->SetActive(false); break;
            case Turn::Enable: c->SetEnabled(false); break;
            case Turn::Reparent: c->transform()->SetParent(holder->transform); break;
        }
        // Two frames pass with the component put away; its pending Start must outlive them and not
        // be dropped as done.
        local.RunUpdates();
        local.RunUpdates();
        calls.clear();
        switch (k.turn) {
            case Turn::Activate: c->gameObject->SetActive(true); break;
            case Turn::Enable: c->SetEnabled(true); break;
            case Turn::Reparent: c->transform()->SetParent(nullptr); break;
        }
        local.RunUpdates();
        EXPECT_EQ(calls, k.calls);
    }
}

// The transform reuses the turn and scale of its last local matrix; each change, down to the
// sign of a zero, must still give exactly what the full computation gives.
TEST_F(SceneTest, LocalMatrixFollowsEveryChangeOfAnglesAndScaleToTheBit) {
    struct Pose {
        Vector3 position, euler, scale;
    };
    // Neighbouring poses differ by one part at first: position, then angles, then scale. The fifth
    // changes only the sign of a zero angle, which == cannot see, so a check by == would wrongly
    // reuse the old turn. The last ones change everything and return to the identity.
    const std::vector<Pose> poses = {
        {{1, 2, 0}, {0, 0, 0}, {1, 1, 1}},        {{3, 2, 0}, {0, 0, 0}, {1, 1, 1}},
        {{3, 2, 0}, {0, 0, 30}, {1, 1, 1}},       {{3, 2, 0}, {0, 0, 30}, {2, 1, 1}},
        {{3, 2, 0}, {-0.0f, 0, 30}, {2, 1, 1}},   {{3, 2, 0}, {0, 0, 30}, {2, 1, 1}},
        {{3, 2, 0}, {10, 20, 30}, {2, -0.0f, 1}}, {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    };
    GameObject* go = scene.CreateObject("turning");
    // Floats are compared as bit patterns because == holds between 0 and -0 and would hide the
    // very difference looked for.
    const auto bits = [](const Affine& a) {
        std::vector<uint32_t> out;
        for (const auto& row : a.m)
            for (float v : row) out.push_back(std::bit_cast<uint32_t>(v));
        for (float v : {a.t.x, a.t.y, a.t.z}) out.push_back(std::bit_cast<uint32_t>(v));
        return out;
    };
    // One object goes through all the poses in order, so each starts with the parts kept from the
    // one before; a new object per pose would test no reuse.
    for (size_t i = 0; i < poses.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "pose " << i);
        go->transform->localPosition = poses[i].position;
        go->transform->localEulerAngles = poses[i].euler;
        go->transform->localScale = poses[i].scale;
        const Pose& pose = poses[i];
        EXPECT_EQ(bits(go->transform->LocalMatrix()), bits(Affine::TRS(pose.position, pose.euler, pose.scale)));
    }
}

// The world position is carried up the chain without the full matrices; it must be the full
// product's translation to the bit.
TEST_F(SceneTest, WorldPositionIsTheWorldMatrixTranslationToTheBit) {
    GameObject* root = scene.CreateObject("root");
    // Values such as 0.3 have no exact float form, so doing the sums in another order would easily
    // change the last bits. Turns and uneven scales on the parents bring every term of the product
    // into play.
    root->transform->localPosition = {0.3f, -1.7f, 0.1f};
    root->transform->localEulerAngles = {10, 0, 33};
    root->transform->localScale = {1.3f, 0.7f, 1};
    GameObject* mid = scene.CreateObject("mid", root->transform);
    mid->transform->localPosition = {2.1f, 0.9f, 0};
    mid->transform->localEulerAngles = {0, 25, -71};
    GameObject* leaf = scene.CreateObject("leaf", mid->transform);
    leaf->transform->localPosition = {-0.45f, 3.3f, 0.2f};
    leaf->transform->localScale = {0.5f, 2, 1};
    const Vector3 p = leaf->transform->position(), t = leaf->transform->LocalToWorld().t;
    EXPECT_EQ(std::bit_cast<uint32_t>(p.x), std::bit_cast<uint32_t>(t.x));
    EXPECT_EQ(std::bit_cast<uint32_t>(p.y), std::bit_cast<uint32_t>(t.y));
    EXPECT_EQ(std::bit_cast<uint32_t>(p.z), std::bit_cast<uint32_t>(t.z));
}

TEST_F(SceneTest, PressGoesToTheTopmostColliderAndReleaseToTheSameObject) {
    Screen::width = 100;
    Screen::height = 100;
    auto* cam = scene.CreateObject("cam")->AddComponent<Camera>();
    cam->orthographicSize = 5;  // the screen shows -5..5 in both directions
    auto* below = Make("below");
    // Both boxes are centred on the origin: this one reaches 2 units each way, the next one 1. A
    // press at (0.5, 0.5) is inside both, and the object created later takes it.
    below->gameObject->AddComponent<BoxCollider2D>()->size = {4, 4};
    auto* above = Make("above");
    above->gameObject->AddComponent<BoxCollider2D>()->size = {2, 2};
    PointerDispatch dispatch;
    calls.clear();
    Input::PointerDown(cam->WorldToScreenPoint({0.5f, 0.5f, 0}).xy());
    dispatch.Dispatch(scene);
    Input::EndFrame();
    // Outside both boxes, so the release can reach `above` only because the dispatcher remembers
    // what was pressed.
    Input::PointerUp(cam->WorldToScreenPoint({4.5f, 4.5f, 0}).xy());
    dispatch.Dispatch(scene);
    EXPECT_EQ(calls, (std::vector<std::string>{"above.OnMouseDown", "above.OnMouseUp"}));
    calls.clear();
    Input::EndFrame();
    // Inside the larger box alone, since 1.5 lies between 1 and 2; the object underneath gets the
    // press where nothing covers it.
    Input::PointerDown(cam->WorldToScreenPoint({1.5f, -1.5f, 0}).xy());
    dispatch.Dispatch(scene);
    EXPECT_EQ(calls, std::vector<std::string>{"below.OnMouseDown"});
}

TEST_F(SceneTest, ALostPointerSendsNoReleaseToThePressedObject) {
    Screen::width = 100;
    Screen::height = 100;
    auto* cam = scene.CreateObject("cam")->AddComponent<Camera>();
    cam->orthographicSize = 5;
    Make("box")->gameObject->AddComponent<BoxCollider2D>()->size = {2, 2};
    // The same dispatcher serves all three frames, since it carries the pressed object from one to
    // the next.
    PointerDispatch dispatch;
    const Vector2 on = cam->WorldToScreenPoint({0, 0, 0}).xy();
    calls.clear();
    Input::PointerDown(on);
    dispatch.Dispatch(scene);
    Input::EndFrame();
    // A cancel ends the press without a button-up, so this frame's dispatch has no release to pass
    // on.
    Input::PointerCancel();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    dispatch.Dispatch(scene);
    Input::EndFrame();
    // This release lands on the box itself, yet must stay silent: the press it would belong to was
    // already lost.
    Input::PointerUp(on);
    dispatch.Dispatch(scene);
    EXPECT_EQ(calls, std::vector<std::string>{"box.OnMouseDown"});
}

// An Update that moves its object while `moving` says so, as a tween in an Update would.
struct Mover : Component {
    bool moving = true;
    int steps = 0;
    // Tells the scene whether the coming Update may change the picture, and so whether another
    // frame is needed.
    bool Animating() const override { return moving; }
    void Update() override {
        if (!moving) return;
        transform()->localPosition.x += 1;
        // The third step still moves the object and then ends the motion, so Animating is true
        // before that Update and false after it.
        if (++steps == 3) moving = false;
    }
};

// An Update that only answers input.
struct Listener : Component {
    // Adds 1 in a frame with a button press and 0 otherwise.
    int presses = 0;
    bool Animating() const override { return false; }
    void Update() override { presses += Input::GetMouseButtonDown(0); }
};

struct Waiter : Component {
    Routine Wait(double s) { co_await WaitForSeconds(s); }
};

class ChangeMark : public EngineTest {
protected:
    // The scene as a window leaves it after drawing a still frame.
    void Settle() {
        // The step lets pending Starts run; clearing the mark alone would leave a new component
        // still asking for a frame.
        Step();
        scene.ClearChanged();
    }
};

TEST_F(ChangeMark, AStillSceneCanWaitForInputAsLongAsItLikes) {
    auto* go = scene.CreateObject("still");
    go->AddComponent<Listener>();
    go->AddComponent<Waiter>();
    EXPECT_TRUE(scene.changed()) << "a new scene has never been drawn";
    Settle();
    EXPECT_FALSE(scene.changed());
    // Infinity means that nothing is due: both components have started, no routine is waiting and
    // no Update animates.
    EXPECT_EQ(scene.IdleSeconds(), std::numeric_limits<double>::infinity());
}

TEST_F(ChangeMark, EveryChangeOfWhatIsDrawnMarksTheSceneUntilItIsDrawn) {
    auto* parent = scene.CreateObject("parent");
    auto* child = scene.CreateObject("child");
    auto* renderer = child->AddComponent<SpriteRenderer>();
    auto* waiter = child->AddComponent<Waiter>();
    auto material = Material::Create("m");
    // The entries run in order on the same objects, so order matters: the child is hidden before
    // it is shown and the renderer disabled before it is enabled, which makes each of them a real
    // change.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"an object made", [&] { scene.CreateObject("new"); }},
        {"an object hidden", [&] { child->SetActive(false); }},
        {"an object shown", [&] { child->SetActive(true); }},
        {"a component disabled", [&] { renderer->SetEnabled(false); }},
        {"a component enabled", [&] { renderer->SetEnabled(true); }},
        {"a new parent", [&] { child->transform->SetParent(parent->transform); }},
        {"a world position",
         [&] {
             child->transform->SetPosition({1, 2, 0});
         }},
        {"a material colour", [&] { material->SetColor("_Color", Color::white()); }},
        {"a material float", [&] { material->SetFloat("_alpha", 0.5f); }},
        {"a global keyword", [] { Material::EnableKeyword("GRAYSCALE_ON"); }},
        {"a global float", [] { Material::SetGlobalFloat("_GrayScaleFactor", 0.5f); }},
        {"a new screen size", [&] { scene.SendScreenResize(); }},
        {"the application paused", [&] { scene.SendApplicationPause(true); }},
        {"a routine's first step", [&] { waiter->StartCoroutine(waiter->Wait(0)); }},
        {"a routine's later step",
         [&] {
             waiter->StartCoroutine(waiter->Wait(0.05));
             // Starting the routine has marked the scene itself; clearing that leaves the mark of
             // the wake-up alone, which three frames of 1/60 s, 0.05 s in all, are enough to
             // reach.
             scene.ClearChanged();
             Steps(3);
         }},
        {"a component's Start",
         [&] {
             scene.CreateObject("late")->AddComponent<Listener>();
             // Removes the mark left by creating the object, so what is seen afterwards comes from
             // its Start.
             scene.ClearChanged();
             Step();
         }},
    };
    for (const auto& [what, change] : changes) {
        // Also finishes what the last entry left behind, such as the routine that waits 0 seconds.
        Settle();
        ASSERT_FALSE(scene.changed()) << "before " << what;
        change();
        EXPECT_TRUE(scene.changed()) << what;
        EXPECT_EQ(scene.IdleSeconds(), 0) << what;
        scene.ClearChanged();
        EXPECT_FALSE(scene.changed()) << "drawn after " << what;
    }
    // The keyword and the global float belong to the materials as a whole, not to this scene, and
    // would otherwise carry over into later tests.
    Material::ResetGlobals();
}

TEST_F(ChangeMark, AnAnimatingUpdateMarksEveryFrameItRunsUpToTheOneThatEndsIt) {
    auto* mover = scene.CreateObject("mover")->AddComponent<Mover>();
    Settle();  // its first step
    std::vector<bool> marked;
    for (int frame = 0; frame < 4; ++frame) {
        // Read before the step, as a window would when it decides whether to sleep. Settle made
        // step 1, frames 0 and 1 make steps 2 and 3, and from frame 2 on nothing asks for a frame.
        const bool awake = scene.IdleSeconds() == 0;
        Step();
        marked.push_back(scene.changed());
        scene.ClearChanged();
        EXPECT_EQ(awake, frame < 2) << "frame " << frame;
    }
    EXPECT_EQ(mover->steps, 3);
    // Frame 1 is marked although the motion is over when its Update returns: the object did move
    // in it, and without the mark its final position would not be drawn.
    EXPECT_EQ(marked, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(scene.IdleSeconds(), std::numeric_limits<double>::infinity());
}

TEST_F(ChangeMark, AnUpdateThatOnlyAnswersInputLeavesTheSceneStill) {
    auto* listener = scene.CreateObject("listener")->AddComponent<Listener>();
    Settle();
    // Ten updates run without a press; running an Update must not count as a change in itself.
    Steps(10);
    EXPECT_FALSE(scene.changed());
    EXPECT_EQ(scene.IdleSeconds(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(listener->presses, 0);
}

TEST_F(ChangeMark, AWaitingRoutineGivesTheTimeToWakeUp) {
    auto* waiter = scene.CreateObject("waiter")->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->Wait(2));
    Settle();
    // The wait began before Settle, whose one step of 1/60 s has already been taken off.
    EXPECT_NEAR(scene.IdleSeconds(), 2 - 1.0 / 60.0, 1e-9);
    Time::timeScale = 0.5f;
    // The answer is in real seconds: at half speed the remaining 1.983 s of game time take about
    // 3.967 s.
    EXPECT_NEAR(scene.IdleSeconds(), (2 - 1.0 / 60.0) / 0.5, 1e-9);
}

TEST_F(ChangeMark, AnUnstartedComponentNeedsTheNextFrame) {
    Settle();
    scene.CreateObject("late")->AddComponent<Listener>();
    // With the creation's mark cleared, the 0 below can come only from the Start still to be run.
    scene.ClearChanged();
    EXPECT_EQ(scene.IdleSeconds(), 0);
}

}  // namespace
}  // namespace engine::testing
