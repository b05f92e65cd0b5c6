// Texts through the binary: in every language the game speaks, the game-over panel and the
// leaderboard keep every label inside its box with the largest numbers the game holds and the
// longest names the server accepts, in any script, and the pencil stays on the card.
#include <gtest/gtest.h>

#include <string>

#include "e2e/play_to_game_over.hpp"

namespace tessera::testing {
namespace {

// A board no piece of two cells or more fits (a checkerboard), a score of nine digits and three
// L pieces: the restored game is lost at once.
std::string LostSave() {
    std::string save;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) save += (r + c) % 2 == 0 ? "0-" : "9-";
    return save + "+999999999+L0-0+L0-0+L0-0+1";
}

Json Entry(const std::string& id, int score, const std::string& name) {
    return {{"id", id}, {"score", score}, {"name", name}, {"updateTime", 1}};
}

// The cached lists: 24-character names (the server's longest) in many scripts, with symbols and
// emoji, and scores up to the largest int.
std::string Cache(const std::string& ownName) {
    constexpr int kMax = 2147483647;
    const Json list = Json::array({
        Entry("a", kMax, "Արամ Խաչատրյան Մեծն Հայկ"),
        Entry("b", 999999999, "ნიკოლოზ ბარათაშვილი ★ ✓ ♛"),
        Entry("c", 123456789, "சுப்பிரமணியன் ♛ ✓ ★ ♥ ☂"),
        Entry("d", 2000000000, "রবীন্দ্রনাথ ঠাকুর 😀🎉🔥👍"),
        Entry("e", 1111111111, "WWWWWWWWWWWWWWWWWWWWWWWW"),
        Entry("f", kMax, "สมชาย ใจดีมากๆ ♛ 👍🏽 ที่สุด"),
        Entry("g", kMax, "دانيال عبد الرحمن 🌙 ★"),
        Entry("h", kMax, "さくらさくらさくらさくらさくらさくらさくらさく"),
        Entry("i", kMax, "שמואל בן דוד ★ 👩‍💻 המלך"),
    });
    const Json cache = {{"myScore", Entry("me", kMax, ownName)},
                        {"posToday", kMax},
                        {"posThisWeek", kMax},
                        {"posAllTime", kMax},
                        {"topTopday", list},
                        {"topThisWeek", list},
                        {"topAllTime", list}};
    return cache.dump();
}

// One test a language, so that they run side by side.
class TextsFit : public ::testing::TestWithParam<const char*> {};

TEST_P(TextsFit, EveryLabelStaysInItsBox) {
    // The longest name the field takes (24 characters), wide letters.
    const std::string ownName = "WWWWWWWWWWWWWWWWWWWWWWWW";
    GameProcess game(3,
                     GameProcess::PrefsWith({{"timeplay", 1},
                                             {"continue", 1},
                                             {"continuedata", LostSave()},
                                             {"best", 2147483647},
                                             {"username", ownName},
                                             {"leaderboard", Cache(ownName)}}),
                     {"--lang", GetParam()});
    game.Send("wait 6");
    Json state = game.Dump();
    ASSERT_EQ(state["state"], "GameOver");
    EXPECT_EQ(state["overflowing"], Json::array()) << "game over";
    Click(game, "leaderboard");
    game.Send("wait 1");
    state = game.Dump();
    ASSERT_EQ(state["state"], "LeaderBorad");
    EXPECT_EQ(state["overflowing"], Json::array()) << "leaderboard";
    EXPECT_TRUE(state["nameFieldInCard"].get<bool>());
    for (const char* tab : {"thisWeek", "allTime"}) {
        Click(game, tab);
        game.Send("wait 0.5");
        EXPECT_EQ(game.Dump()["overflowing"], Json::array()) << tab;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextsFit,
                         ::testing::Values("English", "Vietnamese", "Japanese", "Korean", "Portuguese", "Spanish",
                                           "German", "Russian", "Indonesian", "ChineseSimplified", "ChineseTraditional",
                                           "French", "Thai", "Turkish", "Italian", "Hebrew", "Arabic"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace tessera::testing
