// The preference entries' defaults and the rule that a getter with a default writes it.
#include <gtest/gtest.h>

#include "board/settings.hpp"
#include "platform/core/prefs.hpp"

namespace tessera {
namespace {
using engine::PlayerPrefs;

// Checks the typed accessors of `Settings` against `PlayerPrefs`, the key and value store they
// read and write. The fixture reopens the store before each test, because the first-read checks
// need keys that nothing has written yet. The tests go in through one side and look from the
// other: a getter's effect is read back from the store, and an old file is imitated by writing raw
// keys.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::Open(""); }
};

TEST_F(SettingsTest, GettersWithDefaultsWriteThemOnFirstRead) {
    struct Case {
        const char* key;
        int (*get)();
        int expected;
    };
    const Case cases[] = {{"best", Settings::GetBest, 0},         {"sound", Settings::GetSound, 1},
                          {"timeplay", Settings::GetTimePlay, 0}, {"continue", Settings::GetContinue, 0},
                          {"maxlevel", Settings::GetMaxLevel, 1}, {"level", Settings::GetLevel, 1},
                          {"soundbg", Settings::GetBGSound, 1},   {"music", Settings::GetMusic, 1}};
    for (const Case& c : cases) {
        EXPECT_FALSE(Settings::HasKey(c.key)) << c.key;
        EXPECT_EQ(c.get(), c.expected) << c.key;
        EXPECT_TRUE(Settings::HasKey(c.key)) << c.key;
        // The fallback -1 is none of the expected defaults, so a key that was not written cannot
        // pass for a stored 0 or 1.
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), c.expected) << c.key;
    }
    EXPECT_EQ(Settings::GetContinueData(), "");
    EXPECT_TRUE(Settings::HasKey("continuedata"));
    // The argument ends up in the key: star 3 is kept under `star3`.
    EXPECT_EQ(Settings::GetStar(3), 1);
    EXPECT_TRUE(Settings::HasKey("star3"));
}

// A file from before the best recorded game had a score of its own kept its record beside the
// best that record set; a newer file says the score.
TEST_F(SettingsTest, TheBestRecordedGamesScoreReadsFilesFromBeforeIt) {
    PlayerPrefs::SetInt("best", 155);
    EXPECT_EQ(Settings::GetBestReplayScore(), 0) << "no record: nothing the leaderboard can rank";
    PlayerPrefs::SetString("bestreplay", "1.8x8.1.N.");
    EXPECT_EQ(Settings::GetBestReplayScore(), 155) << "the record was stored with the best";
    // 117 is below the best of 155 on purpose: the two numbers tell whether the score came from
    // the record's own entry or from the best.
    Settings::SetBestRecordedGame(117, "1.8x8.2.N.");
    EXPECT_EQ(Settings::GetBestReplayScore(), 117);
    EXPECT_EQ(Settings::GetBestReplay(), "1.8x8.2.N.");
    EXPECT_EQ(Settings::GetBest(), 155) << "the best stands";
}

TEST_F(SettingsTest, GettersWithoutDefaultsWriteNothing) {
    EXPECT_EQ(Settings::GetTypeMove(), 0);
    EXPECT_EQ(Settings::GetTime(), 0);
    EXPECT_FALSE(Settings::HasKey("typemove"));
    EXPECT_FALSE(Settings::HasKey("time"));
}

TEST_F(SettingsTest, SettersWriteAtOnce) {
    Settings::SetBest(250);
    // The value comes first and the number in the key second, so this stores 2 under `star7`.
    Settings::SetStar(2, 7);
    Settings::SetContinueData("a+b");
    EXPECT_EQ(PlayerPrefs::GetInt("best"), 250);
    EXPECT_EQ(PlayerPrefs::GetInt("star7"), 2);
    EXPECT_EQ(Settings::GetBest(), 250);
    EXPECT_EQ(Settings::GetContinueData(), "a+b");
}

}  // namespace
}  // namespace tessera
