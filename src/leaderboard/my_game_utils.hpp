// The player's identity towards the leaderboard server, and the leaderboard's text and time helpers.
#pragma once

#include <cstdint>
#include <string>

namespace tessera {

struct MyGameUtils {
    static constexpr int64_t kDayMillis = 86'400'000;

    /// The device identifier sent with every request; read once and kept for the run.
    static const std::string& DEVICE_ID();
    /// The first two letters of the system language's name ("En", "Vi", "Ch"); "en" when unknown.
    static std::string currLocate();
    /// "Player", currLocate(), then a random number from 0 to 9999.
    static std::string defaultCreatePlayerName();
    /// The device model and the game's version; "Unknown" when not known.
    static std::string infoDevice();
    static std::string infoMyGame();

    /// Milliseconds since 1970-01-01 00:00 UTC.
    static int64_t CurrentTimeMillis();
    /// The start (00:00 UTC) of today, of this week and of the day 30 × beforMonth days from today.
    static int64_t StartOfCurrDayTimeMillis();
    static int64_t StartOfCurrWeekTimeMillis();
    static int64_t StartOfBeforeMonthMillis(int beforMonth);

    /// The same at the moment `nowMillis`: the day's start, the start of its week (the Monday at
    /// or before it, the weeks the leaderboard ranks), and the day start 30 × beforMonth days on.
    static int64_t StartOfDayMillis(int64_t nowMillis);
    static int64_t StartOfWeekMillis(int64_t nowMillis);
    static int64_t StartOfMonthsMillis(int64_t nowMillis, int beforMonth);
    /// 00:00:00.000 and 23:59:59.999 of the date of `millis`.
    static int64_t StartOfDay(int64_t millis);
    static int64_t EndOfDay(int64_t millis);
};

}  // namespace tessera
