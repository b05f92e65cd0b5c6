// Rating the game through the binary with an opener that stays in the foreground, as a browser
// started in place would: the frames go on while it runs, and once it ends it is collected, not
// left a zombie. The opener runs until the test ends it, so that no step depends on how quickly
// a busy machine gets through the others.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "e2e/play_to_game_over.hpp"

namespace tessera::testing {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Longer than any busy machine takes for what a loop waits on: only a fault reaches it.
constexpr auto kHangGuard = 60s;

// An opener that records its process id and the address it was given, then sleeps far longer than
// the test takes (had the game waited for it, the frames would stand still until then); `exec`
// keeps the game's child the one that sleeps.
std::string WriteSleepyOpener(const std::string& dir) {
    const std::string path = dir + "/opener";
    std::ofstream(path) << "#!/bin/sh\n"
                        << "echo \"$$ $1\" > '" << dir << "/started.tmp'\n"
                        << "mv '" << dir << "/started.tmp' '" << dir << "/started'\n"
                        << "exec sleep 120\n";
    chmod(path.c_str(), 0755);
    return path;
}

// The process's state letter from /proc ('S' asleep, 'Z' a zombie, …); none once it is gone.
std::optional<char> ProcessState(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text)) return std::nullopt;
    const size_t close = text.rfind(')');
    if (close == std::string::npos || close + 2 >= text.size()) return std::nullopt;
    return text[close + 2];
}

TEST(OpenUrl, TheGameGoesOnWhileTheOpenerRunsAndCollectsItWhenItEnds) {
    const std::string prefs = GameProcess::ReturningPlayerPrefs();
    const std::string dir = prefs.substr(0, prefs.rfind('/'));
    GameProcess game(7, prefs, {"--url-opener", WriteSleepyOpener(dir)});
    ASSERT_TRUE(PlayToGameOver(game));
    game.Send("wait 2");
    const long before = game.Dump()["frame"].get<long>();

    Click(game, "rate");
    game.Send("frames 30");
    const Json after = game.Dump();
    EXPECT_GT(after["frame"].get<long>(), before + 30);

    int pid = 0;
    std::string address;
    for (const auto deadline = Clock::now() + kHangGuard; Clock::now() < deadline && pid == 0;) {
        std::ifstream started(dir + "/started");
        if (!(started >> pid >> address)) pid = 0;
        if (pid == 0) std::this_thread::sleep_for(20ms);
    }
    ASSERT_NE(pid, 0) << "the opener never started";
    EXPECT_EQ(address.rfind("https://", 0), 0u) << address;
    std::optional<char> state = ProcessState(pid);
    ASSERT_TRUE(state && *state != 'Z') << "the opener ended before the test ended it";

    ::kill(pid, SIGTERM);
    for (const auto deadline = Clock::now() + kHangGuard; Clock::now() < deadline && state;) {
        game.Send("frames 6");
        game.Dump();
        state = ProcessState(pid);
    }
    EXPECT_EQ(state, std::nullopt) << "the ended opener is still there, in state " << state.value_or('?');
}

}  // namespace
}  // namespace tessera::testing
