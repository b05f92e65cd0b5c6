// Text: every label of every language renders with no missing glyph; Arabic and Hebrew run right
// to left; line breaks, wrapping, preferred width and the cache behave as the UI expects.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/render/art/language_samples.hpp"
#include "platform/render/text/script.hpp"
#include "platform/render/text/text_rasterizer.hpp"

namespace engine::text {
namespace {

TextRasterizer& R() { return TextRasterizer::Default(); }

// Ink in the left and right thirds of an image's bottom rows (final mem closes its bottom).
std::pair<int, int> BottomInk(const Bitmap& img, int baseline) {
    int left = 0, right = 0;
    for (int y = baseline - 4; y <= baseline; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.At(x, y)[3] > 128) {
                if (x < img.width / 3) ++left;
                else if (x >= 2 * img.width / 3) ++right;
            }
    return {left, right};
}

int InkBaseline(const Bitmap& img) {
    for (int y = img.height - 1; y >= 0; --y)
        for (int x = 0; x < img.width; ++x)
            if (img.At(x, y)[3] > 128) return y;
    return 0;
}

TEST(Text, EveryLanguageLabelHasAllItsGlyphs) {
    for (bool bold : {false, true})
        for (const art::LanguageSample& sample : art::kLanguageSamples)
            for (const char* label : sample.texts) {
                const TextStyle style{40, bold};
                EXPECT_EQ(EncodeUtf8(R().MissingGlyphs(label, style)), "") << sample.language << ": " << label;
                if (*label) {
                    EXPECT_GT(R().PreferredWidth(label, style), 10) << sample.language << ": " << label;
                }
            }
}

// Players' names come in any script; each character that the game's families lack is drawn in
// some installed font that has it, and shaped as a word of its script.
TEST(Text, NamesInAnyScriptHaveAllTheirGlyphs) {
    const struct {
        const char* what;
        const char* name;
    } kNames[] = {
        {"Armenian", "Արամ Խաչատրյան"},
        {"Georgian", "ნიკოლოზ ბარათაშვილი"},
        {"Tamil", "சுப்பிரமணியன்"},
        {"Bengali", "রবীন্দ্রনাথ ঠাকুর"},
        {"symbols", "★ ♛ ✓ ♥ ☂ → ∞"},
        {"emoji", "Ana 😀🎉🔥👍"},
        {"emoji sequences", "👍🏽 👩‍💻 ❤️ 🇫🇷"},
        {"Hebrew with a star", "דני ★"},
        {"Arabic with an emoji", "سارة 🌙"},
        {"Thai with a crown", "สมชาย ♛"},
        {"Japanese with a heart", "さくら♥"},
    };
    for (bool bold : {false, true})
        for (const auto& c : kNames) {
            const TextStyle style{40, bold};
            EXPECT_EQ(EncodeUtf8(R().MissingGlyphs(c.name, style)), "") << c.what << (bold ? " bold" : "");
            EXPECT_EQ(R().Measure(c.name, style).lines, 1) << c.what;
        }
}

// A colour emoji keeps its colours (white text is tinted by multiplying) and is no taller than
// the line, though its font has a single large size.
TEST(Text, EmojiDrawInColourAtTheTextsSize) {
    const TextStyle style{40};
    const TextMetrics plain = R().Measure("Ab", style);
    const Bitmap img = R().Render("😀", style);
    EXPECT_LE(img.height, int(std::ceil(plain.height)) + 1);
    EXPECT_LE(img.width, 2 * style.pixelSize);
    int coloured = 0, inked = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const uint8_t* p = img.At(x, y);
            if (p[3] < 200) continue;
            ++inked;
            if (std::abs(int(p[0]) - int(p[2])) > 60) ++coloured;
        }
    EXPECT_GT(inked, style.pixelSize * style.pixelSize / 4);
    EXPECT_GT(coloured, inked / 4);
}

TEST(Text, SplitsRunsByScriptKeepingSpacesWithTheirWords) {
    const std::u32string s = DecodeUtf8("Rank: היום הזה 今日");
    const std::vector<ScriptRun> runs = SplitRuns(s);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].script, Script::Latin);
    EXPECT_EQ(runs[1].script, Script::Hebrew);
    EXPECT_EQ(runs[2].script, Script::Han);
    EXPECT_EQ(s.substr(runs[1].begin, runs[1].end - runs[1].begin), DecodeUtf8("היום הזה "));
}

TEST(Text, HebrewRunsRightToLeft) {
    // "היום" ends in a final mem, a closed box: written right to left it is the leftmost glyph.
    const Bitmap img = R().Render("היום", TextStyle{120});
    const auto [left, right] = BottomInk(img, InkBaseline(img));
    EXPECT_GT(left, 2 * right);
}

TEST(Text, ArabicLettersJoin) {
    // Joined forms are narrower than the same letters drawn alone.
    const TextStyle style{60};
    float alone = 0;
    for (const char* letter : {"ا", "ل", "ي", "و", "م"}) alone += R().PreferredWidth(letter, style);
    EXPECT_LT(R().PreferredWidth("اليوم", style), alone * 0.9f);
}

// Ink per column over an image's whole height.
std::vector<int> Columns(const Bitmap& img, int from, int width) {
    std::vector<int> ink(size_t(width), 0);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < img.height; ++y) ink[size_t(x)] += img.At(from + x, y)[3];
    return ink;
}

TEST(Text, BracketsAroundArabicWordsFaceTheRightWay) {
    // The Arabic face has no brackets; the ones borrowed from the main face must still open on
    // the right and close on the left, as the right-to-left word between them reads.
    const TextStyle style{48, false};
    const Bitmap open = R().Render("(", style), close = R().Render(")", style);
    ASSERT_NE(Columns(open, 0, open.width), Columns(close, 0, close.width)) << "the two brackets must differ to tell";
    const Bitmap word = R().Render("(أنت)", style);
    EXPECT_EQ(Columns(word, 0, open.width), Columns(open, 0, open.width))
        << "the leftmost glyph is the closing one, shown as (";
    EXPECT_EQ(Columns(word, word.width - close.width, close.width), Columns(close, 0, close.width));
}

TEST(Text, BreaksLinesAtNewlinesAndWrapsAtAWidth) {
    const TextStyle style{40};
    EXPECT_EQ(R().Measure("Todos los\ntiempos", style).lines, 2);
    EXPECT_EQ(R().Measure("Depuis le\n début", style).lines, 2);
    const float full = R().PreferredWidth("Cette semaine", style);
    EXPECT_EQ(R().LineCount("Cette semaine", style, full + 1), 1);
    EXPECT_EQ(R().LineCount("Cette semaine", style, full * 0.7f), 2);
    EXPECT_EQ(R().LineCount("不限时间", style, R().PreferredWidth("不限", style) + 1), 2);
    const TextMetrics two = R().Measure("a\nb", style);
    EXPECT_GT(two.height, 1.8f * R().Measure("a", style).height);
}

TEST(Text, AWordWiderThanTheWidthBreaksInsideIt) {
    const TextStyle style{40};
    const std::string word = "Grandmasterofthefallingblocks";
    const float full = R().PreferredWidth(word, style);
    const struct {
        float width;
        int lines;
    } cases[] = {{full + 1, 1}, {full * 0.6f, 2}, {full * 0.3f, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(R().LineCount(word, style, c.width), c.lines) << c.width;
        EXPECT_LE(R().Measure(word, style, c.width).width, c.width) << "no line passes the width " << c.width;
    }
    EXPECT_EQ(R().LineCount("Hi " + word, style, full * 0.6f), 3) << "the short word keeps its own line";
}

TEST(Text, AlignmentMovesShortLinesInsideTheWidestOne) {
    auto firstInk = [](const Bitmap& img, int y0, int y1) {
        for (int x = 0; x < img.width; ++x)
            for (int y = y0; y < y1; ++y)
                if (img.At(x, y)[3] > 128) return x;
        return img.width;
    };
    TextStyle style{40};
    const Bitmap left = R().Render("i\nwide line", style);
    style.align = HorizontalAlign::Right;
    const Bitmap right = R().Render("i\nwide line", style);
    const int firstLine = int(R().Measure("i", style).lineHeight);
    EXPECT_LT(firstInk(left, 0, firstLine), 10);
    EXPECT_GT(firstInk(right, 0, firstLine), right.width * 3 / 4);
}

TEST(Text, CacheReturnsTheSameImageForTheSameFontSizeAndText) {
    const TextStyle style{30};
    const Bitmap* a = &R().RenderCached("1234", style);
    EXPECT_EQ(a, &R().RenderCached("1234", style));
    EXPECT_NE(a, &R().RenderCached("1234", TextStyle{31}));
    EXPECT_EQ(R().RenderCached("1234", style).pixels, R().Render("1234", style).pixels);
}

}  // namespace
}  // namespace engine::text
