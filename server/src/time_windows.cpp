/*
 * Turns an instant in milliseconds into a UTC day number and then into the day, week and all-time
 * periods holding it, by integer arithmetic alone, with no shared state.
 */
#include "time_windows.hpp"

#include <cstdint>

namespace tessera::leaderboard {

namespace {

// C++ division truncates toward zero, so an inexact negative quotient is lowered by one:
// millisecond -1 gives 0, then day -1.
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

std::string_view WindowName(Window window) {
  switch (window) {
    case Window::Today: return "day";
    case Window::ThisWeek: return "week";
    case Window::AllTime: return "all";
  }
  return "all";
}

int64_t DayNumber(int64_t millis) { return FloorDiv(millis, kMillisPerDay); }

int64_t WeekStartDay(int64_t dayNumber) {
  // Day 0, 1970-01-01, was a Thursday: three days after a Monday.
  const int64_t daysSinceMonday = ((dayNumber + 3) % 7 + 7) % 7;
  // Day 3, a Sunday, gives 6 and so Monday -3.
  return dayNumber - daysSinceMonday;
}

Period PeriodAt(Window window, int64_t millis) {
  const int64_t day = DayNumber(millis);
  switch (window) {
    case Window::Today: return {window, day, (day + 1) * kMillisPerDay};
    case Window::ThisWeek: {
      const int64_t monday = WeekStartDay(day);
      // The end is exclusive: it is the next Monday's first millisecond.
      return {window, monday, (monday + 7) * kMillisPerDay};
    }
    case Window::AllTime: break;
  }
  return {Window::AllTime, 0, INT64_MAX};
}

std::array<Period, 3> PeriodsAt(int64_t millis) {
  return {PeriodAt(Window::Today, millis), PeriodAt(Window::ThisWeek, millis),
          PeriodAt(Window::AllTime, millis)};
}

}  // namespace tessera::leaderboard
