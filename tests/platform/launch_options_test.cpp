// The command line: every value checked, one clear error for a bad one.
#include <gtest/gtest.h>

#include "platform/core/launch_options.hpp"

namespace engine {
namespace {

// Feeds argument lists to ParseLaunchOptions and checks the returned pair of options and error. An
// empty error means that the options may be read; any refusal fills the error with a single line
// of text. Besides the form of each value, the tests cover flags that are valid only together with
// others, and the difference between a flag left out and one given.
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
    // Covers missing values, trailing characters after a number ("12x", "540x1080x"), sizes
    // without a usable width and height, and values out of range. "nan" needs a check of its own
    // kind, as it compares false with every bound. "--script" appears here without the
    // "--headless" that goes with it in the test above.
    const std::vector<std::vector<std::string>> bad = {
        {"--no-such-flag"},
        {"--seed"},
        {"--seed", "-1"},
        {"--seed", "12x"},
        {"--size", "540"},
        {"--size", "0x100"},
        {"--size", "540x1080x"},
        {"--timescale", "fast"},
        {"--timescale", "-1"},
        {"--timescale", "nan"},
        {"--frames", "-3"},
        {"--log-level", "loud"},
        {"--lang", "Klingon"},
        {"--script", "x.txt"},
        {"--prefs"},
        {"--ads", "real"},
    };
    for (const auto& args : bad) {
        auto p = ParseLaunchOptions(args);
        EXPECT_NE(p.error, "") << args[0];
        EXPECT_EQ(p.error.find('\n'), std::string::npos) << args[0];
    }
}

TEST(LaunchOptions, TakesAnOpenerForAddressesOnlyWhenGiven) {
    EXPECT_FALSE(ParseLaunchOptions({"--headless"}).options.urlOpener);
    EXPECT_EQ(ParseLaunchOptions({"--url-opener", "/tmp/opener"}).options.urlOpener, "/tmp/opener");
    EXPECT_NE(ParseLaunchOptions({"--url-opener"}).error, "");
    // An empty value is an error, not another way of leaving the flag out.
    EXPECT_NE(ParseLaunchOptions({"--url-opener", ""}).error, "");
}

TEST(LaunchOptions, TakesALanguageByNameOrByCode) {
    // Codes are matched without regard to case, and "iw" is the older code for Hebrew. A region is
    // accepted and dropped for "pt-BR", but for Chinese the part after the separator picks the
    // script, so "zh_TW" gives the traditional one. Both "-" and "_" separate.
    const std::pair<const char*, const char*> cases[] = {
        {"German", "German"},
        {"de", "German"},
        {"DE", "German"},
        {"ja", "Japanese"},
        {"ar", "Arabic"},
        {"iw", "Hebrew"},
        {"en", "English"},
        {"pt-BR", "Portuguese"},
        {"zh", "Chinese"},
        {"zh-Hans", "ChineseSimplified"},
        {"zh_TW", "ChineseTraditional"},
        {"Unknown", "Unknown"},
    };
    for (const auto& [given, name] : cases) {
        auto p = ParseLaunchOptions({"--lang", given});
        EXPECT_EQ(p.error, "") << given;
        EXPECT_EQ(p.options.language, name) << given;
    }
    // A code has exactly two letters, and a part after the separator can be neither empty, one
    // letter nor five. "C" and "POSIX" are locale names that say nothing about a language.
    for (const char* bad : {"xx", "d", "deu", "de-", "de-B", "de-ABCDE", "d1", "C", "POSIX", "C.UTF-8", ""})
        EXPECT_NE(ParseLaunchOptions({"--lang", bad}).error, "") << bad;
}

TEST(LaunchOptions, ReadsTheSelfPlaySummaryFlags) {
    auto p = ParseLaunchOptions({"--headless", "--autoplay", "--games", "20", "--no-render", "--timescale", "100"});
    ASSERT_EQ(p.error, "");
    EXPECT_TRUE(p.options.autoplay);
    EXPECT_EQ(p.options.games, 20);
    EXPECT_TRUE(p.options.noRender);
    EXPECT_TRUE(p.options.timeScaleGiven);
    EXPECT_FLOAT_EQ(p.options.timeScale, 100);

    auto plain = ParseLaunchOptions({"--autoplay"});
    ASSERT_EQ(plain.error, "");
    // 0 stands for no count given, which is why an explicit "--games 0" is refused in the next
    // test.
    EXPECT_EQ(plain.options.games, 0);
    EXPECT_FALSE(plain.options.noRender);
    // Tells a time scale the user asked for from the default, which the number alone could not.
    EXPECT_FALSE(plain.options.timeScaleGiven);
}

TEST(LaunchOptions, RefusesSelfPlayFlagsOutOfTheirPlace) {
    // "--games" needs both "--headless" and "--autoplay" and cannot be combined with a script;
    // "--no-render" alone is refused too.
    const std::vector<std::vector<std::string>> bad = {
        {"--headless", "--autoplay", "--games"},
        {"--headless", "--autoplay", "--games", "0"},
        {"--headless", "--autoplay", "--games", "many"},
        {"--headless", "--games", "3"},
        {"--autoplay", "--games", "3"},
        {"--headless", "--autoplay", "--games", "3", "--script", "-"},
        {"--no-render"},
    };
    for (const auto& args : bad) {
        auto p = ParseLaunchOptions(args);
        // Prints the whole list, because several cases start with the same flag.
        EXPECT_NE(p.error, "") << ::testing::PrintToString(args);
        EXPECT_EQ(p.error.find('\n'), std::string::npos);
    }
}

TEST(LaunchOptions, HelpNamesTheSelfPlayFlags) {
    for (const char* flag : {"--autoplay", "--games N", "--no-render"})
        EXPECT_NE(LaunchUsage().find(flag), std::string::npos) << flag;
}

}  // namespace
}  // namespace engine
