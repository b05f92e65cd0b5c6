// The score table, including counts outside it.
#include <gtest/gtest.h>

#include <climits>

#include "board/game_define.hpp"

namespace tessera {
namespace {

// Counts 0 to 7 have their own points, while 8 and anything outside the table, negative counts
// included, give 1000, so the lookup must be guarded at both ends.
TEST(GameDefine, ScoreGrowsWithLinesAndCapsAtEightOrMore) {
    const std::pair<int, int> cases[] = {{0, 0},          {1, 10},    {2, 30},        {3, 60},   {4, 100},
                                         {5, 150},        {6, 250},   {7, 500},       {8, 1000}, {9, 1000},
                                         {INT_MAX, 1000}, {-1, 1000}, {INT_MIN, 1000}};
    for (auto [lines, points] : cases) EXPECT_EQ(GameDefine::GetScore(lines), points) << lines << " lines";
}

}  // namespace
}  // namespace tessera
