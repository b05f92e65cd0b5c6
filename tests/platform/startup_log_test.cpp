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

// Checks the text StartupLog sends to Log::sink, which the fixture points at a vector of lines.
// Each test reports steps, calls Finish, then reads what arrived. The log and the sink are both
// global, so they are reset around each test.
class StartupLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartupLog::Reset();
        Log::sink = [this](LogLevel, std::string_view line) { lines.emplace_back(line); };
    }
    void TearDown() override {
        // The sink captures the fixture, so it must go before the fixture does.
        Log::sink = nullptr;
        StartupLog::Reset();
    }
    std::vector<std::string> lines;
};

TEST_F(StartupLogTest, NamesEveryStepInOrderWithItsTime) {
    StartupLog::Begin("display");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    StartupLog::Begin("art");
    StartupLog::Finish();
    ASSERT_EQ(lines.size(), 1u);
    const std::string& line = lines[0];
    EXPECT_EQ(line.rfind("start-up: display ", 0), 0u) << line;
    const size_t art = line.find(", art ");
    ASSERT_NE(art, std::string::npos) << line;
    // stod stops at the first character that is not part of the number, so the rest of the line
    // does no harm.
    const double display = std::stod(line.substr(std::string("start-up: display ").size()));
    // Beginning "art" ends "display", whose time therefore covers the 20 ms sleep. The bounds
    // leave room for rounding below and a busy machine above.
    EXPECT_GE(display, 19.0) << line;
    EXPECT_LT(display, 2000.0) << line;
    EXPECT_NE(line.find("; in all "), std::string::npos) << line;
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
