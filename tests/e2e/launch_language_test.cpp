// `--lang` through the binary: a language given by its name or by its code gives the leaderboard
// the same translation, and a code or name of no known language is refused as a bad option.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "e2e/game_process.hpp"
#include "leaderboard/leaderboard_texts.hpp"

namespace tessera::testing {
namespace {

// Checks `--lang` from both sides. Accepted values start a headless game whose dumped tab labels
// must equal the texts of the expected translation, so a name and a code for one language are held
// to the same result. Refused values are run through the shell instead, because there the exit
// status is the result and GameProcess does not hand it out.
struct LanguageCase {
    const char* given;
    Translation expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the option in failure messages.
void PrintTo(const LanguageCase& c, std::ostream* out) { *out << "--lang " << c.given; }

class LaunchLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LaunchLanguage, LabelsTheLeaderboardTabsInTheGivenLanguage) {
    const LanguageCase c = GetParam();
    GameProcess game(1, GameProcess::ReturningPlayerPrefs(), {"--lang", c.given});
    game.Send("frames 2");
    const LeaderboardTexts& texts = TranslationOf(c.expected).texts;
    EXPECT_EQ(game.Dump()["leaderboardTabs"], Json({texts.today, texts.thisWeek, texts.allTime})) << c.given;
}

INSTANTIATE_TEST_SUITE_P(
    NamesAndCodes, LaunchLanguage,
    ::testing::Values(LanguageCase{"German", Translation::German}, LanguageCase{"de", Translation::German},
                      LanguageCase{"ja", Translation::Japanese}, LanguageCase{"ar", Translation::Arabic},
                      LanguageCase{"he", Translation::Hebrew}, LanguageCase{"vi", Translation::Vietnamese},
                      LanguageCase{"pt-BR", Translation::Portuguese},
                      LanguageCase{"zh", Translation::ChineseSimplified},
                      LanguageCase{"zh-Hant", Translation::ChineseTraditional},
                      LanguageCase{"ChineseTraditional", Translation::ChineseTraditional}),
    [](const auto& info) {
        std::string name = info.param.given;
        // GoogleTest allows only letters, digits and underscores in these names, so `pt-BR`
        // becomes `pt_BR`.
        for (char& ch : name)
            if (ch == '-') ch = '_';
        return name;
    });

TEST(LaunchLanguage, RefusesAnUnknownCodeAsAnUnknownName) {
    // `d`, `deu` and `de-` are near misses of the valid `de`: matching by prefix in either
    // direction would let one through.
    for (const char* given : {"Klingon", "xx", "d", "deu", "de-", "C"}) {
        const std::string command =
            std::string(TESSERA_BINARY) + " --headless --frames 1 --lang '" + given + "' >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        // The exit status has meaning only after a normal exit, so this has to hold first.
        ASSERT_TRUE(WIFEXITED(status)) << given;
        EXPECT_EQ(WEXITSTATUS(status), 2) << given;
    }
}

}  // namespace
}  // namespace tessera::testing
