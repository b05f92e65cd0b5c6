// The headless script: frame counts of `wait`, pointer commands seen by the game, and the errors
// a bad line gives.
#include <sstream>

#include "engine_fixture.hpp"
#include "platform/core/display.hpp"
#include "platform/core/script_drag.hpp"
#include "platform/core/state_dump.hpp"
#include "platform/headless/script_runner.hpp"

namespace engine::testing {
namespace {

// Runs scripts through a ScriptRunner built on the fixture's scene, a display that shows nothing
// and a callback that steps one game frame. With no window events, the input comes from the
// script's own commands, and its effects are read back from Time::frameCount, Input and a logging
// component. The registered tray and the dump entries are static state shared between tests, so
// SetUp resets them before a runner is made. Run gives 0 for a script that ends or quits and 2 for
// a bad line.
struct NoDisplay : Display {
    void PumpEvents(Scene&) override {}
    void Render(Scene&) override {}
    bool Screenshot(const std::string&, std::string& error) override {
        error = "no frame";
        return false;
    }
    double NextFrameSeconds() override { return 1.0 / 60.0; }
    void Pace(const Scene&) override {}
    long PresentedFrames() const override { return 0; }
    bool Resize(int width, int height, std::string&) override {
        Screen::width = width;
        Screen::height = height;
        return true;
    }
};

// Logs edges, not held state: a button that stays down for many frames adds a single "down ".
// Within one Update the order is fixed as down, up, back.
struct PointerLog : Component {
    std::string log;
    void Update() override {
        if (Input::GetMouseButtonDown(0)) log += "down ";
        if (Input::GetMouseButtonUp(0)) log += "up ";
        if (Input::backKeyDown) log += "back ";
    }
};

class ScriptRunnerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ScriptDrag::registered = nullptr;
        StateDump::Clear();
    }
    // A test may register a tray that lives on its own stack, so the pointer must not outlast the
    // test body.
    void TearDown() override { ScriptDrag::registered = nullptr; }
    ScriptRunner Runner() {
        return ScriptRunner(
            scene, display, [this] { Step(); }, out);
    }
    NoDisplay display;
    std::ostringstream out;
};

TEST_F(ScriptRunnerTest, WaitRunsCeilOfSecondsTimesSixtyFrames) {
    auto runner = Runner();
    // 0.2 s times 60 is 12 frames; 0.01 s is 0.6 of a frame and rounds up to 1; zero seconds runs
    // none.
    const std::pair<const char*, long> cases[] = {
        {"wait 0.2", 12}, {"wait 0.01", 1}, {"wait 0", 0}, {"wait 1", 60}, {"frames 7", 7}};
    for (auto [line, frames] : cases) {
        const long before = Time::frameCount;
        ASSERT_TRUE(runner.Execute(line).ok) << line;
        EXPECT_EQ(Time::frameCount - before, frames) << line;
    }
}

TEST_F(ScriptRunnerTest, PointerAndBackCommandsReachTheGame) {
    auto* log = scene.CreateObject("log")->AddComponent<PointerLog>();
    auto runner = Runner();
    // The comment and the blank line must be skipped. No `frames` line follows `back`, so the
    // command itself has to run the frame in which the game sees the key.
    std::istringstream script("# a tap, then the back key\npress 1 2\n\nrelease\nback\n");
    std::ostringstream err;
    EXPECT_EQ(runner.Run(script, err), 0);
    EXPECT_EQ(log->log, "down up back ");
}

TEST_F(ScriptRunnerTest, DumpPrintsOneJsonLine) {
    StateDump::Set("score", [] { return Json(30); });
    auto runner = Runner();
    ASSERT_TRUE(runner.Execute("frames 2").ok);
    ASSERT_TRUE(runner.Execute("dump").ok);
    Json j = Json::parse(out.str());
    // Still 2 after `frames 2`, so dumping runs no frame of its own.
    EXPECT_EQ(j["frame"], 2);
    EXPECT_EQ(j["score"], 30);
    EXPECT_EQ(out.str().find('\n'), out.str().size() - 1);
}

TEST_F(ScriptRunnerTest, BadLinesStopTheRunNamingTheLine) {
    // `drag 3 0 0` gives the usage error although no tray is registered, so the slot is checked
    // before the tray is looked for; `drag 0 1 1` passes that check and finds none.
    const std::pair<const char*, const char*> cases[] = {
        {"jump", "unknown command"},     {"wait", "usage: wait"},       {"wait -1", "usage: wait"},
        {"frames 1.5", "usage: frames"}, {"press 1", "usage: press"},   {"drag 3 0 0", "usage: drag"},
        {"drag 0 1 1", "no tray"},       {"click pause", "no buttons"}, {"quit now", "usage: quit"},
    };
    for (auto [line, message] : cases) {
        auto runner = Runner();
        std::istringstream script(std::string("frames 1\n") + line + "\nframes 1\n");
        std::ostringstream err;
        EXPECT_EQ(runner.Run(script, err), 2) << line;
        // Searching backwards from position 0 can match only at the very start, so this checks a
        // prefix.
        EXPECT_EQ(err.str().rfind("line 2: ", 0), 0u) << err.str();
        EXPECT_NE(err.str().find(message), std::string::npos) << err.str();
    }
}

TEST_F(ScriptRunnerTest, QuitEndsTheRun) {
    auto runner = Runner();
    // The unknown command would make Run return 2 if it were reached.
    std::istringstream script("quit\nno-such-command\n");
    std::ostringstream err;
    EXPECT_EQ(runner.Run(script, err), 0);
}

TEST_F(ScriptRunnerTest, DragPressesHoldsMovesAndReleases) {
    auto* log = scene.CreateObject("log")->AddComponent<PointerLog>();
    // A tray whose slot k is pressed at (k, -3), grows in ten frames, and puts the anchor over
    // (row, col) from one cell below it.
    struct FixedTray : ScriptDrag {
        std::optional<Vector2> PressPoint(int slot, std::string&) override { return Vector2{float(slot), -3}; }
        int GrowFrames() override { return 10; }
        Vector2 PointerFor(int row, int col) override { return Vector2{float(col), float(row) - 1}; }
    } tray;
    ScriptDrag::registered = &tray;
    auto runner = Runner();
    const long before = Time::frameCount;
    ASSERT_TRUE(runner.Execute("drag 1 4 5").ok);
    EXPECT_EQ(log->log, "down up ");
    // One frame for the press, ten from GrowFrames, six of movement and one for the release: 18 in
    // all.
    EXPECT_EQ(Time::frameCount - before, 1 + 10 + 6 + 1);
    EXPECT_EQ(Input::mousePosition, (Vector2{5, 3}));  // no camera: world and screen agree
}

}  // namespace
}  // namespace engine::testing
