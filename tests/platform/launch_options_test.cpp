// The command line: every value checked, one clear error for a bad one.
#include <gtest/gtest.h>

#include "platform/core/launch_options.hpp"

namespace engine {
namespace {

TEST(LaunchOptions, ReadsEveryFlag) {
    auto p = ParseLaunchOptions({"--headless", "--script", "-", "--seed", "42", "--prefs", "/tmp/p.json", "--lang",
                                 "Vietnamese", "--size", "768x1024", "--timescale", "5", "--frames", "10",
                                 "--log-level", "warn"});
    ASSERT_EQ(p.error, "");
    EXPECT_TRUE(p.options.headless);
    EXPECT_EQ(p.options.script, "-");
    EXPECT_EQ(p.options.seed, 42u);
    EXPECT_EQ(p.options.prefsPath, "/tmp/p.json");
    EXPECT_EQ(p.options.language, "Vietnamese");
    EXPECT_EQ(p.options.width, 768);
    EXPECT_EQ(p.options.height, 1024);
    EXPECT_FLOAT_EQ(p.options.timeScale, 5);
    EXPECT_EQ(p.options.frames, 10);
    EXPECT_EQ(p.options.logLevel, "warn");
}

TEST(LaunchOptions, RejectsBadValuesWithOneLine) {
    const std::vector<std::vector<std::string>> bad = {
        {"--no-such-flag"},       {"--seed"},           {"--seed", "-1"},        {"--seed", "12x"},
        {"--size", "540"},        {"--size", "0x100"},  {"--size", "540x1080x"}, {"--timescale", "fast"},
        {"--timescale", "-1"},    {"--timescale", "nan"}, {"--frames", "-3"},    {"--log-level", "loud"},
        {"--lang", "Klingon"},    {"--script", "x.txt"}, {"--prefs"},            {"--ads", "real"},
    };
    for (const auto& args : bad) {
        auto p = ParseLaunchOptions(args);
        EXPECT_NE(p.error, "") << args[0];
        EXPECT_EQ(p.error.find('\n'), std::string::npos) << args[0];
    }
}

}  // namespace
}  // namespace engine
