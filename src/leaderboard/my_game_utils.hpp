// The player's identity towards the leaderboard server, and the leaderboard's text and time helpers.
#pragma once

#include <cstdint>
#include <string>

namespace tessera {

struct MyGameUtils {
    /// The device identifier sent with every request; read once and kept for the run.
    static const std::string& DEVICE_ID();
    /// The first two letters of the system language's name ("En", "Vi", "Ch"); "en" when unknown.
    static std::string currLocate();
    /// "Player", currLocate(), then a random number from 0 to 9999.
    static std::string defaultCreatePlayerName();
    static std::string infoDevice();
    static std::string infoMyGame();
    /// Milliseconds since 1970-01-01 00:00 UTC: now, the start of today, the start of this week
    /// (Monday; on a Sunday the next day), and the day start 30 × beforMonth days from today.
    static int64_t CurrentTimeMillis();
    static int64_t StartOfCurrDayTimeMillis();
    static int64_t StartOfCurrWeekTimeMillis();
    static int64_t StartOfBeforeMonthMillis(int beforMonth);
};

}  // namespace tessera
