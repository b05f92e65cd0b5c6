// The leaderboard's identity, name and day/week helpers.
#include <gtest/gtest.h>

#include "leaderboard/my_game_utils.hpp"
#include "platform/core/application.hpp"

namespace tessera::testing {
namespace {

// Checks time helpers that work in milliseconds since 1970 UTC, mostly against moments counted
// from one fixed Wednesday so that results do not depend on the day of the run. The name helpers
// read the global system language instead, so their test saves and restores it itself, having no
// fixture to do so.
constexpr int64_t kDay = MyGameUtils::kDayMillis;
// Wednesday 2024-01-03 00:00 UTC.
constexpr int64_t kWednesday = 1'704'240'000'000;

// 1970-01-01 was a Thursday, so plain division into seven-day blocks would start weeks on
// Thursday. The cases sit on both sides of the Monday boundary, where a wrong shift shows.
TEST(MyGameUtils, WeeksStartOnMondayAndASundayBelongsToTheWeekBehindIt) {
    const int64_t monday = kWednesday - 2 * kDay;
    const struct {
        int64_t now;
        int64_t weekStart;
    } cases[] = {
        {monday, monday},                        // Monday 00:00 opens its week
        {monday + kDay / 2, monday},             // Monday noon
        {kWednesday + 5 * 3'600'000, monday},    // Wednesday morning
        {monday + 6 * kDay + kDay - 1, monday},  // the last millisecond of Sunday
        {monday + 7 * kDay, monday + 7 * kDay},  // the next Monday
        {monday - 1, monday - 7 * kDay},         // the Sunday before
    };
    for (const auto& c : cases) EXPECT_EQ(MyGameUtils::StartOfWeekMillis(c.now), c.weekStart) << c.now;
}

TEST(MyGameUtils, DaysStartAtMidnightUtc) {
    EXPECT_EQ(MyGameUtils::StartOfDayMillis(kWednesday + 43'200'123), kWednesday);
    EXPECT_EQ(MyGameUtils::StartOfDay(kWednesday + 1), kWednesday);
    // The end of a day is its last millisecond, not the next midnight.
    EXPECT_EQ(MyGameUtils::EndOfDay(kWednesday + 1), kWednesday + kDay - 1);
    // Integer division rounds toward zero and would put -1 on day 0; the helper has to round down.
    EXPECT_EQ(MyGameUtils::StartOfDayMillis(-1), -kDay) << "a moment before 1970 belongs to 1969-12-31";
}

TEST(MyGameUtils, MonthOffsetsAreThirtyDays) {
    const int64_t now = kWednesday + 1234;
    EXPECT_EQ(MyGameUtils::StartOfMonthsMillis(now, 0), kWednesday);
    // 30 × 86,400,000 ms, counted from the day's start: 3 January goes back to 4 December, not to
    // 3 December as a calendar month would.
    EXPECT_EQ(MyGameUtils::StartOfMonthsMillis(now, -1), kWednesday - 2'592'000'000);
    EXPECT_EQ(MyGameUtils::StartOfMonthsMillis(now, 2), kWednesday + 60 * kDay);
    EXPECT_EQ(MyGameUtils::StartOfBeforeMonthMillis(0), MyGameUtils::StartOfCurrDayTimeMillis());
}

// "PlayerEn" and a number from 0 to 9999 without leading zeros.
bool IsEnglishDefaultName(const std::string& name) {
    const std::string prefix = "PlayerEn";
    // Searching backwards from position 0 can match only at the start. Returning here also keeps
    // substr() below from throwing on a name shorter than the prefix.
    if (name.rfind(prefix, 0) != 0) return false;
    const std::string digits = name.substr(prefix.size());
    // A lone "0" passes while "01" does not, and four digits cap the number at 9999.
    if (digits.empty() || digits.size() > 4 || (digits.size() > 1 && digits[0] == '0')) return false;
    return digits.find_first_not_of("0123456789") == std::string::npos;
}

TEST(MyGameUtils, ADefaultNameIsPlayerTheLanguageAndUpToFourDigits) {
    // Tries the checker on bad names first, so that its later approval means something.
    for (const char* bad : {"PlayerEn", "PlayerEn01", "PlayerEn12345", "PlayerVi3", "PlayerEn1a"})
        EXPECT_FALSE(IsEnglishDefaultName(bad));
    const std::string saved = engine::Application::systemLanguage;
    engine::Application::systemLanguage = "English";
    // Repeated because the number may differ from call to call.
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(IsEnglishDefaultName(MyGameUtils::defaultCreatePlayerName()));
    engine::Application::systemLanguage = "";
    EXPECT_EQ(MyGameUtils::currLocate(), "en");
    engine::Application::systemLanguage = "Vietnamese";
    EXPECT_EQ(MyGameUtils::currLocate(), "Vi");
    // Reached even after a failed check, since EXPECT macros let the test go on.
    engine::Application::systemLanguage = saved;
}

}  // namespace
}  // namespace tessera::testing
