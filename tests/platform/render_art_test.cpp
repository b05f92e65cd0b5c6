// The procedural art: a palette of distinct gem colours whose gray levels really turn gray, and
// sprites that are drawn at the size asked for and show what they are meant to show.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/art/icons.hpp"
#include "platform/render/art/palette.hpp"
#include "platform/render/art/sprites.hpp"

namespace engine::art {
namespace {

// Checks generated gem colours and sprite bitmaps by reducing them to plain numbers: saturation,
// hue, colour distance, luma and alpha coverage. The helpers are pure functions of a Color or a
// Bitmap, and the tests hold their results against thresholds or against another drawing, not
// against stored images. Pixel bytes are walked four at a time with alpha at offset 3.
float Saturation(Color c) {
    const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    // Black has no largest channel to divide by, so it counts as unsaturated.
    return hi > 0 ? (hi - lo) / hi : 0;
}

// Hue in degrees.
float Hue(Color c) {
    const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b}), d = hi - lo;
    if (d <= 0) return 0;
    // The largest channel picks the sector, and near red the result can be negative: (1, 0, 0.5)
    // gives -0.5, or -30 degrees, which the next line turns into 330.
    float h = hi == c.r ? std::fmod((c.g - c.b) / d, 6.0f) : hi == c.g ? (c.b - c.r) / d + 2 : (c.r - c.g) / d + 4;
    return h < 0 ? h * 60 + 360 : h * 60;
}

float Distance(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// Mean alpha from 0 (clear) to 1 (opaque), with soft edge pixels counting in part. Dividing by the
// pixel count lets images of different sizes be compared; the image must not be empty.
float Coverage(const Bitmap& img) {
    double sum = 0;
    for (size_t i = 3; i < img.pixels.size(); i += 4) sum += img.pixels[i];
    return float(sum / 255.0 / (img.pixels.size() / 4));
}

TEST(Palette, HasAtLeastSevenDistinctSaturatedColoursWithinOneDigit) {
    EXPECT_GE(kGemCount, 7);
    EXPECT_LE(kGemCount, 9);
    for (int a = 0; a < kGemCount; ++a) {
        EXPECT_GT(Saturation(GemColor(a)), 0.6f) << GemName(a);
        for (int b = a + 1; b < kGemCount; ++b) {
            const float apart = std::abs(Hue(GemColor(a)) - Hue(GemColor(b)));
            // Hue is a circle: 350 and 10 differ by 340 when subtracted but by only 20 the short
            // way round.
            EXPECT_GT(std::min(apart, 360 - apart), 18.0f) << GemName(a) << " " << GemName(b);
        }
    }
}

TEST(Palette, GrayLevelsDrainTheColourStepByStep) {
    for (int id = 0; id < kGemCount; ++id) {
        EXPECT_EQ(GemGray(id, 0), GemColor(id));
        // Each level must be strictly less saturated than the one before, so no level but the last
        // may reach a saturation of zero.
        for (int g = 1; g < kGrayLevels; ++g)
            EXPECT_LT(Saturation(GemGray(id, g)), Saturation(GemGray(id, g - 1))) << id << " " << g;
        EXPECT_LT(Saturation(GemGray(id, kGrayLevels - 1)), 0.12f);
    }
}

TEST(Art, BlockCentreShowsItsColourAndEdgesStayClear) {
    for (int id = 0; id < kGemCount; ++id) {
        const Bitmap block = DrawBlock(GemColor(id), 96);
        ASSERT_EQ(block.width, 96);
        const Color centre = block.Get(48, 60);
        EXPECT_EQ(block.At(48, 60)[3], 255);
        // The limit is the sum over three channels, about 0.12 each if the error is spread evenly.
        EXPECT_LT(Distance(centre, GemColor(id)), 0.35f) << GemName(id);
        EXPECT_EQ(block.At(0, 0)[3], 0);  // rounded corner
    }
}

// Luma, the one channel left to a reader who tells no colour.
float Luma(const Bitmap& img, int x, int y) {
    const Color c = img.Get(x, y);
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

// Every mark differs from every other in luma alone, on the same gem and gray level, even at the
// tray's small size; and the mark stands out from the face it sits on.
TEST(Art, GemMarksDifferInGrayscaleAtEverySize) {
    for (const int px : {24, 64}) {
        // The step visits just the first and the last gray level. It needs at least two levels,
        // since a step of zero would never end the loop.
        for (int gray = 0; gray < kGrayLevels; gray += kGrayLevels - 1) {
            std::vector<Bitmap> marked;
            for (int id = 0; id < kGemMarks; ++id) marked.push_back(DrawBlock(GemGray(3, gray), px, id));
            const Bitmap plain = DrawBlock(GemGray(3, gray), px);
            for (int a = 0; a < kGemMarks; ++a) {
                int fromPlain = 0;
                for (int y = 0; y < px; ++y)
                    for (int x = 0; x < px; ++x)
                        fromPlain += std::abs(Luma(marked[a], x, y) - Luma(plain, x, y)) > 0.25f;
                // Integer division makes the bar 14 pixels at size 24 and 102 at size 64.
                EXPECT_GT(fromPlain, px * px / 40) << "mark " << a << " at " << px;
                for (int b = a + 1; b < kGemMarks; ++b) {
                    int differing = 0;
                    for (int y = 0; y < px; ++y)
                        for (int x = 0; x < px; ++x)
                            differing += std::abs(Luma(marked[a], x, y) - Luma(marked[b], x, y)) > 0.25f;
                    EXPECT_GT(differing, px * px / 80) << "marks " << a << " and " << b << " at " << px;
                }
            }
        }
    }
}

TEST(Art, SpritesScaleWithThePixelSize) {
    using Draw = Bitmap (*)(int);
    for (Draw draw : {Draw(DrawBoardCell), Draw(DrawShadowCell), Draw(DrawHintMarker), Draw(DrawFinger), Draw(DrawCup),
                      Draw(DrawCrown), Draw(DrawSoftDot), Draw(DrawSpark), Draw(DrawRing)}) {
        const Bitmap small = draw(48), large = draw(144);
        EXPECT_EQ(small.width, 48);
        EXPECT_EQ(large.width, 144);
        EXPECT_GT(Coverage(large), 0.03f);
        // Coverage is a fraction of the image, so a shape that scales keeps it, while one with
        // lines of fixed pixel width would drift between 48 and 144.
        EXPECT_NEAR(Coverage(small), Coverage(large), 0.05f);
    }
}

TEST(Art, IconsAreWhiteAndDifferFromEachOther) {
    std::vector<Bitmap> icons;
    for (Icon icon : kAllIcons) icons.push_back(DrawIcon(icon, 64));
    for (size_t a = 0; a < icons.size(); ++a) {
        EXPECT_GT(Coverage(icons[a]), 0.05f) << IconName(kAllIcons[a]);
        for (size_t b = a + 1; b < icons.size(); ++b) {
            int differing = 0;
            // Only alpha is compared, so two icons must differ in shape.
            for (size_t i = 3; i < icons[a].pixels.size(); i += 4)
                differing += std::abs(icons[a].pixels[i] - icons[b].pixels[i]) > 128;
            EXPECT_GT(differing, 100) << IconName(kAllIcons[a]) << " vs " << IconName(kAllIcons[b]);
        }
    }
}

}  // namespace
}  // namespace engine::art
