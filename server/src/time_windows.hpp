// The three ranking windows: UTC days, weeks that begin on Monday 00:00 UTC, and all time.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tessera::leaderboard {

/// The windows a score is ranked in, in the order the reply lists them.
enum class Window { Today = 0, ThisWeek = 1, AllTime = 2 };

inline constexpr std::array<Window, 3> kWindows{Window::Today, Window::ThisWeek, Window::AllTime};
inline constexpr int64_t kMillisPerDay = 86'400'000;

/// Short stable name of a window, used in storage keys ("day", "week", "all").
std::string_view WindowName(Window window);

/// One concrete window: which period it is and when it ends.
struct Period {
  Window window = Window::AllTime;
  /// Day number since 1970-01-01 of the period's first day; 0 for all time.
  int64_t firstDay = 0;
  /// Milliseconds since the epoch at which the period ends; INT64_MAX for all time.
  int64_t endMillis = INT64_MAX;
};

/// Day number (days since 1970-01-01 UTC) holding the instant; floors for times before 1970.
int64_t DayNumber(int64_t millis);

/// Day number of the Monday that begins the week holding the given day (a Sunday belongs to the
/// week that began six days earlier).
int64_t WeekStartDay(int64_t dayNumber);

/// The period of the given window that holds the instant.
Period PeriodAt(Window window, int64_t millis);

/// The periods of all three windows at the instant, indexed by Window.
std::array<Period, 3> PeriodsAt(int64_t millis);

}  // namespace tessera::leaderboard
