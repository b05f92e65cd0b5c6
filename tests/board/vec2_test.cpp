// Board coordinates: truncation from world vectors, distance and text.
#include <gtest/gtest.h>

#include "board/vec2.hpp"

namespace tessera {
namespace {

TEST(Vec2, FromAWorldVectorTruncatesTowardZeroRowFromY) {
    const Vec2 v(Vector2(2.9f, -1.7f));
    EXPECT_EQ(v.R, -1);
    EXPECT_EQ(v.C, 2);
    EXPECT_EQ(Vec2(), Vec2(0, 0));
}

TEST(Vec2, DistanceIsTheLargerOfRowAndColumnGaps) {
    EXPECT_EQ(Vec2::FastDistance({1, 1}, {4, -1}), 3);
    EXPECT_EQ(Vec2::FastDistance({0, 0}, {-2, 5}), 5);
    EXPECT_EQ(Vec2(3, 5).Print(), "(3,5)");
    EXPECT_EQ(Vec2(-1, 0).Print(), "(-1,0)");
}

}  // namespace
}  // namespace tessera
