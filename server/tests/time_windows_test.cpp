/*
 * Checks how instants map to UTC days, Monday-based weeks and the all-time period. A table of
 * instants on and beside the boundaries is run through DayNumber and PeriodAt, and a second test
 * fixes the order of PeriodsAt.
 */
#include "time_windows.hpp"

#include <gtest/gtest.h>

namespace tessera::leaderboard {
namespace {

constexpr int64_t kDay = kMillisPerDay;
// Monday 2024-01-01 00:00 UTC is day 19723.
constexpr int64_t kMonday = 19723;

struct Instant {
  const char* what;
  int64_t millis;
  int64_t day;
  int64_t weekStart;
};

TEST(TimeWindows, DaysAndMondayWeeksAroundTheBoundaries) {
  // One millisecond before Monday 19723 is day 19722, in the week from 19716. The rows at and
  // before the epoch need rounding down: plain division would put -1 ms on day 0 instead of -1.
  const Instant cases[] = {
      {"Monday 00:00:00.000", kMonday * kDay, kMonday, kMonday},
      {"Sunday 23:59:59.999 before it", kMonday * kDay - 1, kMonday - 1, kMonday - 7},
      {"Sunday noon", (kMonday + 6) * kDay + kDay / 2, kMonday + 6, kMonday},
      {"Saturday 23:59:59.999", (kMonday + 6) * kDay - 1, kMonday + 5, kMonday},
      {"the next Monday", (kMonday + 7) * kDay, kMonday + 7, kMonday + 7},
      {"the epoch, a Thursday", 0, 0, -3},
      {"just before the epoch", -1, -1, -3},
  };
  for (const Instant& c : cases) {
    EXPECT_EQ(DayNumber(c.millis), c.day) << c.what;
    const Period week = PeriodAt(Window::ThisWeek, c.millis);
    EXPECT_EQ(week.firstDay, c.weekStart) << c.what;
    // The end is exclusive: it is the first millisecond of the next period.
    EXPECT_EQ(week.endMillis, (c.weekStart + 7) * kDay) << c.what;
    const Period day = PeriodAt(Window::Today, c.millis);
    EXPECT_EQ(day.firstDay, c.day) << c.what;
    EXPECT_EQ(day.endMillis, (c.day + 1) * kDay) << c.what;
  }
}

TEST(TimeWindows, AllTimeIsOnePeriod) {
  const auto periods = PeriodsAt(5 * kDay);
  EXPECT_EQ(periods[2].window, Window::AllTime);
  // Days 5 and 900 must share one first day.
  EXPECT_EQ(periods[2].firstDay, PeriodAt(Window::AllTime, 900 * kDay).firstDay);
  EXPECT_EQ(periods[0].window, Window::Today);
  EXPECT_EQ(periods[1].window, Window::ThisWeek);
}

}  // namespace
}  // namespace tessera::leaderboard
