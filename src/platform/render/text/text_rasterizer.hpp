// Text to pixels: runs split by script, each shaped by HarfBuzz (through SDL_ttf) in the font of
// its script (or, for characters it lacks, in any font that has them), right to left for Arabic
// and Hebrew; line breaks at '\n' and word wrap at a width;
// left, centred or right lines. Images come out white, to be tinted, and are cached by font,
// size and text.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "font_locator.hpp"
#include "platform/render/bitmap.hpp"

namespace engine::text {

enum class HorizontalAlign { Left, Center, Right };

struct TextStyle {
    /// Font size in pixels (the em height).
    int pixelSize = 32;
    bool bold = false;
    HorizontalAlign align = HorizontalAlign::Left;
    /// Multiplies the font's line height; usually 1.
    float lineSpacing = 1;
};

struct TextMetrics {
    /// Pixels: the widest line, and all lines.
    float width = 0;
    float height = 0;
    int lines = 0;
    float lineHeight = 0;
    /// Pixels from a line's top to its baseline.
    float ascent = 0;
};

class TextRasterizer {
public:
    explicit TextRasterizer(std::unique_ptr<FontLocator> locator);
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    /// The game's rasteriser, made on first use with `SetDefaultLocator`'s locator (fontconfig
    /// unless another was set).
    static TextRasterizer& Default();
    /// The locator `Default` will use; call before the first text is drawn.
    static void SetDefaultLocator(std::unique_ptr<FontLocator> locator);

    /// Size of `text` (UTF-8) laid out with `style`, wrapped at `wrapWidth` pixels (0: only at '\n').
    TextMetrics Measure(std::string_view text, const TextStyle& style, float wrapWidth = 0);
    /// The width the text needs on one line per paragraph, in pixels.
    float PreferredWidth(std::string_view text, const TextStyle& style) { return Measure(text, style).width; }
    /// Lines the text takes when wrapped at `width` pixels.
    int LineCount(std::string_view text, const TextStyle& style, float width) {
        return Measure(text, style, width).lines;
    }
    /// The text in white with coverage in alpha.
    Bitmap Render(std::string_view text, const TextStyle& style, float wrapWidth = 0);
    /// As Render, from a cache keyed by font, size, alignment, wrap width and text; the reference
    /// stays valid until the cache is next asked for a text it does not hold.
    const Bitmap& RenderCached(std::string_view text, const TextStyle& style, float wrapWidth = 0);
    /// Code points of `text` that the font chosen for them cannot draw (empty: no missing glyph).
    std::u32string MissingGlyphs(std::string_view text, const TextStyle& style);
    /// The font file chosen for a family, if any.
    std::optional<FontFile> FontFor(FontFamily family, bool bold) { return locator_->Find(family, bold); }

    struct Font;
    struct Line;
    struct FontRun;

private:
    Font* OpenFont(FontFamily family, bool bold, int pixelSize);
    Font* Fallback(FontFamily family, bool bold, int pixelSize);
    void Open(Font& font, const FontFile& file);
    Font* CoveringFont(char32_t cp, bool bold, int pixelSize);
    std::vector<FontRun> FontRuns(const std::u32string& para, FontFamily cjk, bool bold, int pixelSize);
    std::vector<Line> Layout(const std::u32string& text, const TextStyle& style, float wrapWidth, TextMetrics& metrics);

    std::unique_ptr<FontLocator> locator_;
    std::vector<std::unique_ptr<Font>> fonts_;
    std::unordered_map<std::string, Bitmap> cache_;
    size_t cachedBytes_ = 0;
};

}  // namespace engine::text
