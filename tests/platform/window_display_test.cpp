// The window's frame loop on a clock whose minutes pass at once: a still game stops presenting
// frames and sleeps, a routine's deadline wakes it in time, and a touch after an idle minute is
// answered and shown in the frame that reads it, as in a window that never sleeps; a held key
// is one press; the mouse wheel reaches the game.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include "engine_fixture.hpp"
#include "platform/core/display.hpp"

namespace engine::testing {
namespace {

// Real seconds that pass only when the loop waits; a touch arrives at `touchAt`, ending a wait
// for events early, as the window system's would.
class FakeClock final : public FrameClock {
public:
    double now = 0;
    double touchAt = std::numeric_limits<double>::infinity();
    int waits = 0;

    double Now() override { return now; }
    void Sleep(double seconds) override { Pass(seconds, false); }
    void WaitForEvent(double seconds) override {
        ++waits;
        SDL_PumpEvents();
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
        Pass(seconds, true);
    }

private:
    void Pass(double seconds, bool endsAtTouch) {
        if (now + seconds < touchAt) {
            now += seconds;
            return;
        }
        if (endsAtTouch) now = touchAt;
        else now += seconds;
        touchAt = std::numeric_limits<double>::infinity();
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 10;
        e.button.y = 10;
        SDL_PushEvent(&e);
    }
};

// Notes the frame in which a press is read; `animating` keeps it moving, as a tween would.
struct Answer : Component {
    bool animating = false;
    long answeredIn = -1;
    bool Animating() const override { return animating; }
    void Update() override {
        if (animating) transform()->localPosition.x += 1;
        if (Input::GetMouseButtonDown(0)) answeredIn = Time::frameCount;
    }
};

struct Waiter : Component {
    long wokeIn = -1;
    double wokeAt = 0;
    Routine Wait(double s) {
        co_await WaitForSeconds(s);
        wokeIn = Time::frameCount;
        wokeAt = Time::PreciseTime();
    }
};

class WindowLoop : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The dummy driver unless a test run asks for a real one (an X server, say).
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        clock = std::make_shared<FakeClock>();
        std::string error;
        display = OpenDisplay("window", {.width = 60, .height = 120, .clock = clock}, error);
        ASSERT_TRUE(display) << error;
    }
    void TearDown() override { display.reset(); }

    // The game's frame, as the window runs it.
    void Frame() {
        Time::Advance(display->NextFrameSeconds());
        display->PumpEvents(scene);
        scene.RunUpdates();
        scene.routines.StepFrame();
        display->Render(scene);
        scene.routines.StepEndOfFrame();
        Input::EndFrame();
        display->Pace(scene);
    }
    // Frames until the clock reads `seconds`.
    void RunUntil(double seconds) {
        while (clock->now < seconds) Frame();
    }

    std::shared_ptr<FakeClock> clock;
    std::unique_ptr<Display> display;
};

TEST_F(WindowLoop, AStillGameStopsPresentingAndSleepsUntilInput) {
    scene.CreateObject("still")->AddComponent<Answer>();
    RunUntil(1);
    const long presented = display->PresentedFrames();
    const long frames = Time::frameCount;
    EXPECT_LE(presented, 5) << "a still scene is drawn once and a couple of times after";
    RunUntil(61);
    EXPECT_EQ(display->PresentedFrames(), presented) << "nothing changed, yet frames were shown";
    // Short sleeps, so that a stop signal is seen, but far fewer frames than 60 a second.
    EXPECT_LT(Time::frameCount - frames, 60 * 3);
    EXPECT_NEAR(Time::realtimeSinceStartup, clock->now, 0.1) << "the sleep passes on the game's clock";
}

TEST_F(WindowLoop, ARoutineDeadlineWakesTheStillGameInTheFrameItIsDue) {
    auto* waiter = scene.CreateObject("waiter")->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->Wait(5));
    RunUntil(6);
    ASSERT_GE(waiter->wokeIn, 0);
    EXPECT_GE(waiter->wokeAt, 5.0);
    EXPECT_LT(waiter->wokeAt, 5.0 + 2.0 / 60.0) << "woken late";
    EXPECT_LT(Time::frameCount, 60) << "the five seconds were not slept through";
}

TEST_F(WindowLoop, ATouchAfterAnIdleMinuteIsAnsweredInTheFrameThatReadsIt) {
    // A moving game presents every frame and never sleeps: the touch is read in the next frame.
    // A still one is asleep when it comes, after a minute: the wait ends and the next frame reads it.
    for (const bool moving : {true, false}) {
        SCOPED_TRACE(moving ? "moving" : "still");
        Scene fresh;
        auto* answer = fresh.CreateObject("answer")->AddComponent<Answer>();
        answer->animating = moving;
        clock->touchAt = clock->now + (moving ? 1 : 60);
        const double touchAt = clock->touchAt;
        long framesAfterTouch = 0;
        long presentedBefore = 0;
        while (answer->answeredIn < 0 && clock->now < touchAt + 1) {
            presentedBefore = display->PresentedFrames();
            if (clock->now >= touchAt) ++framesAfterTouch;
            Time::Advance(display->NextFrameSeconds());
            display->PumpEvents(fresh);
            fresh.RunUpdates();
            fresh.routines.StepFrame();
            display->Render(fresh);
            fresh.routines.StepEndOfFrame();
            Input::EndFrame();
            if (answer->answeredIn < 0) display->Pace(fresh);
        }
        ASSERT_GE(answer->answeredIn, 0) << "the touch was never read";
        EXPECT_EQ(framesAfterTouch, 1) << "the touch waited for a later frame";
        EXPECT_EQ(display->PresentedFrames(), presentedBefore + 1) << "the answer was not shown in its frame";
        EXPECT_LE(Time::deltaTime, 2.0f / 60.0f) << "the frame after the minute jumped";
        EXPECT_NEAR(Time::realtimeSinceStartup, clock->now, 0.1);
    }
}

// A key held down: the window system sends its press, then repeats it while it stays down.
TEST_F(WindowLoop, AHeldBackKeyIsOnePress) {
    scene.CreateObject("still")->AddComponent<Answer>();
    int backPresses = 0;
    for (int frame = 0; frame < 90; ++frame) {
        if (frame % 3 == 0) {
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.state = SDL_PRESSED;
            e.key.repeat = frame == 0 ? 0 : 1;
            e.key.keysym.sym = SDLK_ESCAPE;
            e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
            SDL_PushEvent(&e);
        }
        Time::Advance(display->NextFrameSeconds());
        display->PumpEvents(scene);
        if (Input::backKeyDown) ++backPresses;
        Input::EndFrame();
    }
    EXPECT_EQ(backPresses, 1);
}

TEST_F(WindowLoop, TheMouseWheelTurnsThisFramesNotches) {
    scene.CreateObject("still")->AddComponent<Answer>();
    for (const float notches : {-1.0f, 2.0f}) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = int(notches);
        e.wheel.preciseY = notches;
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        SDL_PushEvent(&e);
        Time::Advance(display->NextFrameSeconds());
        display->PumpEvents(scene);
        EXPECT_FLOAT_EQ(Input::scrollWheel, notches);
        Input::EndFrame();
        EXPECT_FLOAT_EQ(Input::scrollWheel, 0) << "a notch lasts one frame";
    }
}

}  // namespace
}  // namespace engine::testing
