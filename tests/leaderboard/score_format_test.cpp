// The leaderboard's numbers: grouped by three with full stops, as German writes them.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "leaderboard/score_format.hpp"

namespace tessera {
namespace {

TEST(ScoreFormat, GroupsDigitsByThreeWithFullStops) {
    const struct {
        int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {950, "950"},
        {1000, "1.000"},
        {12000, "12.000"},
        {100200, "100.200"},
        {1234567, "1.234.567"},
        {-1234, "-1.234"},
        {-999, "-999"},
        {std::numeric_limits<int32_t>::max(), "2.147.483.647"},
        {std::numeric_limits<int64_t>::min(), "-9.223.372.036.854.775.808"},
    };
    for (const auto& c : cases) EXPECT_EQ(ScoreFormat(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace tessera
