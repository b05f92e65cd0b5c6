// The device identity and the leaderboard's helpers.
#include "leaderboard/my_game_utils.hpp"

#include <chrono>
#include <random>

#include "platform/core/application.hpp"

namespace tessera {
namespace {

using namespace std::chrono;

// Floor division, so that moments before 1970 fall on the day they belong to.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

std::string OrUnknown(const std::string& text) { return text.empty() ? "Unknown" : text; }

}  // namespace

const std::string& MyGameUtils::DEVICE_ID() {
    // Initialised by the first call only; later calls return a reference to the same string.
    static const std::string id = engine::Application::deviceUniqueIdentifier();
    return id;
}

// These are letters of the English name, not ISO codes: "German" gives "Ge" and "Spanish" gives
// "Sp". The size test sends empty and one-letter names to "en".
std::string MyGameUtils::currLocate() {
    const std::string& language = engine::Application::systemLanguage;
    return language.size() >= 2 ? language.substr(0, 2) : "en";
}

std::string MyGameUtils::defaultCreatePlayerName() {
    std::mt19937 fresh(std::random_device{}());
    // Both bounds are included and the number is not padded, so 7 with "Vietnamese" gives
    // "PlayerVi7". Two players can draw the same name.
    return "Player" + currLocate() + std::to_string(std::uniform_int_distribution<int>(0, 9999)(fresh));
}

std::string MyGameUtils::infoDevice() { return OrUnknown(engine::Application::deviceModel); }
std::string MyGameUtils::infoMyGame() { return OrUnknown(engine::Application::version); }

int64_t MyGameUtils::CurrentTimeMillis() {
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t MyGameUtils::StartOfCurrDayTimeMillis() { return StartOfDayMillis(CurrentTimeMillis()); }
int64_t MyGameUtils::StartOfCurrWeekTimeMillis() { return StartOfWeekMillis(CurrentTimeMillis()); }
int64_t MyGameUtils::StartOfBeforeMonthMillis(int beforMonth) {
    return StartOfMonthsMillis(CurrentTimeMillis(), beforMonth);
}

// Rounds down to a whole day: 86,400,001 gives 86,400,000, and -1 gives -86,400,000.
int64_t MyGameUtils::StartOfDayMillis(int64_t nowMillis) { return FloorDiv(nowMillis, kDayMillis) * kDayMillis; }

int64_t MyGameUtils::StartOfWeekMillis(int64_t nowMillis) {
    const int64_t day = FloorDiv(nowMillis, kDayMillis);
    // 1970-01-01 was a Thursday: day 0 is 3 days after a Monday.
    const int64_t sinceMonday = ((day + 3) % 7 + 7) % 7;
    // Day 0 lies 3 days after its Monday, so its week starts on day -3; day 4 is itself a Monday
    // and stays.
    return (day - sinceMonday) * kDayMillis;
}

int64_t MyGameUtils::StartOfMonthsMillis(int64_t nowMillis, int beforMonth) {
    // Steps are of 30 days, not calendar months, and a negative count goes back. The 64-bit 30
    // comes first because one step, 2,592,000,000 ms, exceeds a 32-bit int.
    return StartOfDayMillis(nowMillis + int64_t{30} * beforMonth * kDayMillis);
}

int64_t MyGameUtils::StartOfDay(int64_t millis) { return StartOfDayMillis(millis); }
// The last millisecond belongs to the day, so compare with it inclusively.
int64_t MyGameUtils::EndOfDay(int64_t millis) { return StartOfDayMillis(millis) + kDayMillis - 1; }

}  // namespace tessera
