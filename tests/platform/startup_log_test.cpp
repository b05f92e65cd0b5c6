// The start-up log: every step in order with its milliseconds, workers' steps beside them, and
// one line for the whole run however often the frame says the start is over.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/core/log.hpp"
#include "platform/core/startup_log.hpp"

namespace engine {
namespace {

// The test's clock: milliseconds that pass only when the test says so.
double now = 0;

class StartupLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        now = 0;
        StartupLog::clock = [] { return now; };
        StartupLog::Reset();
        Log::sink = [this](LogLevel, std::string_view line) { lines.emplace_back(line); };
    }
    void TearDown() override {
        Log::sink = nullptr;
        StartupLog::Reset();
        StartupLog::clock = nullptr;
    }
    std::vector<std::string> lines;
};

TEST_F(StartupLogTest, NamesEveryStepInOrderWithItsTime) {
    StartupLog::Begin("display");
    now += 20;
    StartupLog::Begin("art");
    now += 4.5;
    StartupLog::Finish();
    now += 100;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "start-up: display 20.0 ms, art 4.5 ms; in all 24.5 ms");
}

TEST_F(StartupLogTest, LogsOnceAndIgnoresStepsAfterTheStart) {
    StartupLog::Begin("display");
    StartupLog::Finish();
    StartupLog::Begin("late");
    StartupLog::Finish();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].find("late"), std::string::npos);
}

TEST_F(StartupLogTest, NothingIsLoggedWithoutSteps) {
    StartupLog::Finish();
    EXPECT_TRUE(lines.empty());
}

TEST_F(StartupLogTest, SaysWhetherAWorkersStepEndedInTime) {
    StartupLog::Begin("display");
    StartupLog::WorkerStarted("sounds");
    StartupLog::WorkerStarted("fonts");
    // Joining here puts the worker's report before Finish; "sounds" never reports and so counts as
    // still running.
    std::thread([] { StartupLog::WorkerFinished("fonts", 12.5, "kept"); }).join();
    StartupLog::Finish();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("on workers: sounds still running, fonts 12.5 ms (kept)"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace engine
