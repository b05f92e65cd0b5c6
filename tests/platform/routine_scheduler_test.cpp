// Routine semantics: first step inside the start call, resumption order, game and real time,
// ends by deactivation and by stopping, nested waits.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine_fixture.hpp"

namespace engine::testing {
namespace {

// Exercises the routine scheduler through a component whose coroutines append to a log, so that
// order and timing can be read off as a list of strings. Entries with an @ carry the frame count
// at the moment the routine resumed. Most tests start routines on the fixture's scene and move it
// on frame by frame. Others build scenes of their own, and where they drive the clock by hand they
// reset it first, because Time is shared by all scenes.
struct Recorder : Component {
    std::vector<std::string> log;

    // Logs one entry per frame, then the end entry on the resumption after the last: a count of 2
    // gives x0 in the start call, x1 a frame later and x-end a frame after that. A count of 0 ends
    // without suspending. The name is taken by value so the coroutine keeps its own copy across
    // waits. The fixture's Steps(n), called without a recorder, advances frames instead.
    Routine Steps(std::string name, int count) {
        for (int i = 0; i < count; ++i) {
            log.push_back(name + std::to_string(i));
            co_await WaitForNextFrame{};
        }
        log.push_back(name + "-end");
    }
    Routine AfterGameSeconds(double s) {
        co_await WaitForSeconds(s);
        log.push_back("game@" + std::to_string(Time::frameCount));
    }
    Routine AfterRealSeconds(double s) {
        co_await WaitForSecondsRealtime(s);
        log.push_back("real@" + std::to_string(Time::frameCount));
    }
    Routine Child(std::string name, double s) {
        log.push_back(name + "-start");
        co_await WaitForSeconds(s);
        log.push_back(name + "-end");
    }
    Routine Parent() {
        log.push_back("parent-start");
        // Awaiting a Routine directly runs it as a child. When it ends, the parent goes on within
        // the same step, up to its own next wait.
        co_await Child("a", 0.1);
        log.push_back("parent-after-a");
        co_await Child("b", 0.0);
        log.push_back("parent-end");
    }
    // Waits on a handle to a routine started separately, which may belong to another component and
    // may end by finishing or by being stopped.
    Routine WaitOn(Coroutine other) {
        co_await other;
        log.push_back("waited@" + std::to_string(Time::frameCount));
    }
    // Only the pointer is kept, so the flag must outlive the wait; the tests change it between
    // frames.
    Routine Until(const bool* flag) {
        co_await WaitUntil{[flag] { return *flag; }};
        log.push_back("until@" + std::to_string(Time::frameCount));
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame{};
        log.push_back("end-of-frame@" + std::to_string(Time::frameCount));
    }
    Routine StopsItself() {
        log.push_back("before-stop");
        // Stopping does not cut the running body short: it goes on to the next co_await and ends
        // there, so the last entry is never logged.
        StopAllCoroutines();
        co_await WaitForNextFrame{};
        log.push_back("after-stop");
    }
    Routine StartsAnother() {
        log.push_back("outer");
        // The nested start runs inner's first step before this call returns, which places inner0
        // ahead of anything outer does next.
        StartCoroutine(Steps("inner", 1));
        co_await WaitForNextFrame{};
        log.push_back("outer-end");
    }
};

class RoutineTest : public EngineTest {
protected:
    Recorder* MakeRecorder() { return scene.CreateObject("recorder")->AddComponent<Recorder>(); }
};

TEST_F(RoutineTest, FirstStepRunsInsideStartCall) {
    Recorder* r = MakeRecorder();
    Coroutine c = r->StartCoroutine(r->Steps("x", 2));
    EXPECT_EQ(r->log, std::vector<std::string>{"x0"});
    EXPECT_TRUE(scene.routines.IsRunning(c));
    Step();
    Step();
    EXPECT_EQ(r->log, (std::vector<std::string>{"x0", "x1", "x-end"}));
    EXPECT_FALSE(scene.routines.IsRunning(c));
}

TEST_F(RoutineTest, ResumesInStartOrderAndNewRoutinesOnlyRunTheirFirstStep) {
    Recorder* r = MakeRecorder();
    r->StartCoroutine(r->Steps("a", 2));
    r->StartCoroutine(r->StartsAnother());
    r->StartCoroutine(r->Steps("b", 2));
    EXPECT_EQ(r->log, (std::vector<std::string>{"a0", "outer", "inner0", "b0"}));
    // Clearing the log separates what the start calls wrote from what the next frame writes.
    r->log.clear();
    Step();
    // inner started inside outer's first step, so it comes before b.
    EXPECT_EQ(r->log, (std::vector<std::string>{"a1", "outer-end", "inner-end", "b1"}));
}

TEST_F(RoutineTest, GameTimeWaitsFollowTheTimeScale) {
    struct Case {
        float timeScale;
        double wait;
        std::string expected;
    };
    // 0.2 s at 1/60 s per frame is 12 frames; at time scale 5 it is 0.04 s of real time.
    const Case cases[] = {{1.0f, 0.2, "game@12"}, {5.0f, 0.2, "game@3"}, {1.0f, 0.0, "game@1"}};
    for (const Case& c : cases) {
        Scene fresh;
        // The scene is new for each case but the clock is global; without the reset the frame
        // count would carry over and the expected numbers would be wrong.
        Time::Reset();
        Time::timeScale = c.timeScale;
        auto* r = fresh.CreateObject("r")->AddComponent<Recorder>();
        r->StartCoroutine(r->AfterGameSeconds(c.wait));
        // The bound turns a wait that never ends into a failed comparison with an empty log
        // instead of a hang.
        for (int i = 0; i < 30 && r->log.empty(); ++i) {
            // The clock moves before the scheduler steps, so that waits are judged against the new
            // frame's time.
            Time::Advance(1.0 / 60.0);
            fresh.routines.StepFrame();
        }
        EXPECT_EQ(r->log, std::vector<std::string>{c.expected}) << "scale " << c.timeScale << " wait " << c.wait;
    }
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameTimeButNotRealTime) {
    Recorder* r = MakeRecorder();
    Time::timeScale = 0;
    r->StartCoroutine(r->AfterGameSeconds(0.1));
    r->StartCoroutine(r->AfterRealSeconds(0.1));
    Steps(120);
    EXPECT_EQ(r->log, std::vector<std::string>{"real@6"});
    Time::timeScale = 1;
    // The frozen 120 frames added no game time, so the full 0.1 s is still to run: six more frames
    // end it at frame 126.
    Steps(6);
    EXPECT_EQ(r->log, (std::vector<std::string>{"real@6", "game@126"}));
}

TEST_F(RoutineTest, DeactivationEndsRoutinesWithoutTheirEndActions) {
    Recorder* r = MakeRecorder();
    GameObject* parent = scene.CreateObject("parent");
    // The recorder hangs under another object so that the test covers deactivation reaching it
    // through an ancestor.
    r->transform()->SetParent(parent->transform);
    Coroutine c = r->StartCoroutine(r->Steps("x", 3));
    Step();
    parent->SetActive(false);
    EXPECT_FALSE(scene.routines.IsRunning(c));
    // Becoming active again does not revive the ended routine: the log stays at x1 however many
    // frames follow.
    parent->SetActive(true);
    Steps(5);
    EXPECT_EQ(r->log, (std::vector<std::string>{"x0", "x1"}));
}

// The scheduler counts each owner's live routines to skip owners with none: after routines have
// ended in every way, deactivation still ends the one left.
TEST_F(RoutineTest, DeactivationEndsWhatIsLeftAfterOtherRoutinesEnded) {
    Recorder* r = MakeRecorder();
    Recorder* other = scene.CreateObject("other")->AddComponent<Recorder>();
    r->StartCoroutine(r->Steps("done", 0));   // ends inside its start
    r->StartCoroutine(r->Steps("short", 1));  // ends on its own
    r->StopCoroutine(r->StartCoroutine(r->Steps("stopped", 5)));
    r->StartCoroutine(r->Parent());  // its children end, then it does
    r->StartCoroutine(r->Steps("long", 20));
    other->StartCoroutine(other->Steps("other", 20));
    // Ten frames are enough for the parent, which needs six for its first child and one for its
    // second, so only "long" and "other" still run.
    Steps(10);
    EXPECT_EQ(scene.routines.RunningCount(), 2u);
    r->gameObject->SetActive(false);
    EXPECT_EQ(scene.routines.RunningCount(), 1u);
    Steps(2);
    // Started at 0 and stepped ten times, "long" stops at 10, while "other" goes on through the
    // two later frames to 12.
    EXPECT_EQ(r->log.back(), "long10");
    EXPECT_EQ(other->log.back(), "other12");
}

// Records of ended routines are reused, whatever way they ended: routines started on them run as
// new ones.
TEST_F(RoutineTest, RoutinesOnReusedRecordsRunAsNewOnes) {
    Recorder* r = MakeRecorder();
    r->StartCoroutine(r->StopsItself());
    r->StopCoroutine(r->StartCoroutine(r->Steps("stopped", 5)));
    r->StartCoroutine(r->Parent());
    r->StartCoroutine(r->Steps("short", 1));
    Steps(10);
    // The second batch tests reuse only if every routine of the first has ended, so a leftover
    // stops the test here.
    ASSERT_EQ(scene.routines.RunningCount(), 0u);
    r->log.clear();
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) r->StartCoroutine(r->Steps(name, 2));
    Steps(2);
    // An exact count of one catches both a routine that was lost and one that was resumed to its
    // end twice.
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
        EXPECT_EQ(std::count(r->log.begin(), r->log.end(), std::string(name) + "-end"), 1) << name;
}

TEST_F(RoutineTest, StopCoroutineEndsOnlyThatRoutine) {
    Recorder* r = MakeRecorder();
    Coroutine a = r->StartCoroutine(r->Steps("a", 3));
    r->StartCoroutine(r->Steps("b", 1));
    r->StopCoroutine(a);
    r->StopCoroutine(a);  // a second stop is harmless
    Steps(3);
    EXPECT_EQ(r->log, (std::vector<std::string>{"a0", "b0", "b-end"}));
}

TEST_F(RoutineTest, RoutineStoppingItselfEndsAtItsNextSuspension) {
    Recorder* r = MakeRecorder();
    r->StartCoroutine(r->StopsItself());
    Steps(2);
    EXPECT_EQ(r->log, std::vector<std::string>{"before-stop"});
    // The log alone could not tell an ended routine from one suspended for good; the count can.
    EXPECT_EQ(scene.routines.RunningCount(), 0u);
}

TEST_F(RoutineTest, AwaitingARoutineWaitsUntilItEnds) {
    Recorder* r = MakeRecorder();
    r->StartCoroutine(r->Parent());
    EXPECT_EQ(r->log, (std::vector<std::string>{"parent-start", "a-start"}));
    Steps(5);
    EXPECT_EQ(r->log.size(), 2u);
    Steps(1);  // 0.1 s = 6 frames: a ends, the parent goes on in the same step
    EXPECT_EQ(r->log, (std::vector<std::string>{"parent-start", "a-start", "a-end", "parent-after-a", "b-start"}));
    // The second child waits zero seconds, which takes one frame; its end and the parent's then
    // fall in the same step.
    Steps(1);
    EXPECT_EQ(r->log.back(), "parent-end");
}

TEST_F(RoutineTest, AwaitingAHandleResumesWhenThatRoutineEnds) {
    Recorder* r = MakeRecorder();
    Coroutine timed = r->StartCoroutine(r->AfterGameSeconds(0.05));  // 3 frames
    r->StartCoroutine(r->WaitOn(timed));
    Steps(3);
    EXPECT_EQ(r->log, (std::vector<std::string>{"game@3", "waited@3"}));
    r->StartCoroutine(r->WaitOn(timed));  // already ended: goes on at once
    EXPECT_EQ(r->log.back(), "waited@3");
}

TEST_F(RoutineTest, WaitUntilChecksEachFrameAndGoesOnAtOnceWhenAlreadyTrue) {
    Recorder* r = MakeRecorder();
    bool flag = false;
    r->StartCoroutine(r->Until(&flag));
    Steps(3);
    EXPECT_TRUE(r->log.empty());
    // The flag changes between frames, so the condition is first seen true in the fourth.
    flag = true;
    Step();
    EXPECT_EQ(r->log, std::vector<std::string>{"until@4"});
    r->StartCoroutine(r->Until(&flag));
    EXPECT_EQ(r->log.back(), "until@4");
}

TEST_F(RoutineTest, EndOfFrameWaitResumesInTheSameFrame) {
    Recorder* r = MakeRecorder();
    // This step brings the count to 1 before the start. The next one runs frame 2 through to its
    // end, where the wait resumes.
    Step();
    r->StartCoroutine(r->EndOfFrame());
    Step();
    EXPECT_EQ(r->log, std::vector<std::string>{"end-of-frame@2"});
}

TEST_F(RoutineTest, StoppedChildLetsItsWaiterGoOn) {
    Recorder* r = MakeRecorder();
    auto* other = scene.CreateObject("other")->AddComponent<Recorder>();
    Coroutine child = other->StartCoroutine(other->AfterGameSeconds(10));
    r->StartCoroutine(r->WaitOn(child));
    // Deactivation ends the child and resumes its waiter inside this very call, with no frame
    // stepped, hence frame 0. The child itself logs nothing.
    other->gameObject->SetActive(false);
    EXPECT_EQ(r->log, std::vector<std::string>{"waited@0"});
}

TEST_F(RoutineTest, TheNextStepIsDueAtTheEarliestDeadlineOnTheRealClock) {
    // Infinity means that no passing of time alone will make a step due.
    constexpr double never = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        float timeScale;
        double game, real;  // seconds of a game-time and a real-time wait; < 0: none
        bool nextFrame;
        double due;
    };
    // The last column is in real seconds: 2 s of game time at half speed takes 4. At scale zero a
    // game-time wait has no real deadline, so only a real-time wait beside it counts. A routine
    // waiting for the next frame makes the answer 0 whatever else waits.
    const Case cases[] = {
        {"nothing waits", 1, -1, -1, false, never},
        {"a game-time wait", 1, 2, -1, false, 2},
        {"at half speed game time is due later", 0.5f, 2, -1, false, 4},
        {"the earlier of two waits", 1, 3, 1.5, false, 1.5},
        {"frozen game time never comes", 0, 2, -1, false, never},
        {"frozen game time beside a real-time wait", 0, 2, 5, false, 5},
        {"a routine on the next frame", 1, 2, -1, true, 0},
    };
    for (const Case& c : cases) {
        Scene fresh;
        Time::Reset();
        Time::timeScale = c.timeScale;
        auto* r = fresh.CreateObject("r")->AddComponent<Recorder>();
        if (c.game >= 0) r->StartCoroutine(r->AfterGameSeconds(c.game));
        if (c.real >= 0) r->StartCoroutine(r->AfterRealSeconds(c.real));
        if (c.nextFrame) r->StartCoroutine(r->Steps("s", 3));
        EXPECT_DOUBLE_EQ(fresh.routines.SecondsToNextStep(), c.due) << c.what;
        // Half a second later the same deadline is half a second nearer.
        Time::Advance(0.5);
        // Only a finite deadline still ahead can come nearer; for a step already due the
        // subtraction would ask for -0.5.
        if (std::isfinite(c.due) && c.due > 0) {
            EXPECT_DOUBLE_EQ(fresh.routines.SecondsToNextStep(), c.due - 0.5) << c.what;
        }
    }
}

TEST_F(RoutineTest, ARoutineWaitingOnAnotherIsDueWhenThatOneIs) {
    Recorder* r = MakeRecorder();
    r->StartCoroutine(r->Parent());
    // The parent has no deadline of its own; the 0.1 s is that of the child it awaits.
    EXPECT_DOUBLE_EQ(scene.routines.SecondsToNextStep(), 0.1);
}

TEST_F(RoutineTest, ConditionsAndEndOfFrameWaitsAreDueEveryFrame) {
    Recorder* r = MakeRecorder();
    bool flag = false;
    r->StartCoroutine(r->Until(&flag));
    // A condition may turn true in any frame and has no time to predict, so a step is due at once.
    EXPECT_EQ(scene.routines.SecondsToNextStep(), 0);
    // A second scene keeps the condition wait, itself due at 0, from hiding the answer for the
    // end-of-frame wait.
    Scene other;
    auto* e = other.CreateObject("e")->AddComponent<Recorder>();
    e->StartCoroutine(e->EndOfFrame());
    EXPECT_EQ(other.routines.SecondsToNextStep(), 0);
}

TEST_F(RoutineTest, TimeThatPassesWithoutFramesBringsDeadlinesOnAsFramesWould) {
    Recorder* r = MakeRecorder();
    r->StartCoroutine(r->AfterGameSeconds(60));
    r->StartCoroutine(r->AfterRealSeconds(1));
    // A window asleep for a minute less one frame, then one ordinary frame.
    Time::Pass(60 - 1.0 / 60.0);
    // Passing time moves the clocks but counts no frame and resumes nothing, even though the
    // one-second real-time wait is long overdue.
    EXPECT_EQ(Time::frameCount, 0);
    EXPECT_TRUE(r->log.empty());
    Step();
    // The single frame brings game time to 60 s and ends both waits together, in the order they
    // were started.
    EXPECT_EQ(r->log, (std::vector<std::string>{"game@1", "real@1"}));
    // The frame's delta covers only the frame itself, not the minute that passed before it.
    EXPECT_FLOAT_EQ(Time::deltaTime, 1.0f / 60.0f);
    EXPECT_NEAR(Time::time, 60.0, 1e-4);
}

}  // namespace
}  // namespace engine::testing
