// The art rasteriser: shapes cover what they should with one-pixel anti-aliased edges, and
// paints and shadows land where they are asked to.
#include <gtest/gtest.h>

#include "platform/render/art/raster.hpp"

namespace engine::art {
namespace {

TEST(Raster, CircleIsOpaqueInsideClearOutsideAndSoftOnTheEdge) {
    Canvas c(40, 40);
    c.Fill([](Vector2 p) { return sd::Circle(p, {20.5f, 20.5f}, 10); }, Paint::Solid(Color(1, 0, 0)));
    const Bitmap img = c.ToImage();
    EXPECT_EQ(img.At(20, 20)[3], 255);
    EXPECT_EQ(img.At(20, 20)[0], 255);
    EXPECT_EQ(img.At(2, 2)[3], 0);
    // The pixel whose centre is on the rim, 10 px right of the centre, is half covered.
    EXPECT_NEAR(img.At(30, 20)[3] / 255.0, 0.5, 0.1);
}

TEST(Raster, PolygonDistanceMatchesABoxOfTheSameCorners) {
    const std::vector<Vector2> square = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
    for (Vector2 p : {Vector2{20, 20}, Vector2{5, 20}, Vector2{35, 35}, Vector2{12, 25}})
        EXPECT_NEAR(sd::Polygon(p, square), sd::RoundedBox(p, {20, 20}, {10, 10}, 0), 1e-4) << p.x << "," << p.y;
}

TEST(Raster, LinearGradientRunsFromOneColourToTheOther) {
    Canvas c(100, 4);
    c.Fill([](Vector2) { return -1.0f; }, Paint::Linear({0, 0}, Color(1, 0, 0), {100, 0}, Color(0, 0, 1)));
    const Bitmap img = c.ToImage();
    EXPECT_GT(img.At(1, 1)[0], 240);
    EXPECT_GT(img.At(98, 1)[2], 240);
    EXPECT_NEAR(img.At(50, 1)[0], 127, 4);
}

TEST(Raster, StrokeLeavesTheInsideEmptyAndShadowFadesWithDistance) {
    Canvas c(60, 60);
    auto box = [](Vector2 p) { return sd::RoundedBox(p, {30, 30}, {20, 20}, 4); };
    c.Stroke(box, 2, Paint::Solid(Color::white()));
    Bitmap img = c.ToImage();
    EXPECT_EQ(img.At(30, 30)[3], 0);
    EXPECT_GT(img.At(10, 30)[3], 200);

    Canvas s(60, 60);
    s.Shadow(box, 6, Color(0, 0, 0, 1));
    img = s.ToImage();
    EXPECT_GT(img.At(30, 30)[3], 250);
    EXPECT_GT(img.At(8, 30)[3], img.At(5, 30)[3]);
    EXPECT_EQ(img.At(1, 30)[3], 0);
}

}  // namespace
}  // namespace engine::art
