// Layout in three steps: paragraphs at '\n'; each paragraph cut into breakable tokens (after
// spaces, and after every Han or kana character, which break anywhere) and filled greedily into
// lines; each line's tokens merged back into one segment per script run, so that HarfBuzz shapes
// whole words and joins Arabic letters. A paragraph whose first strong letter is Arabic or Hebrew
// runs right to left: its segments are laid out in reverse order, each shaped right to left.
#include "text_rasterizer.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/log.hpp"
#include "script.hpp"

namespace engine::text {

struct TextRasterizer::Font {
    FontFamily family;
    bool bold;
    int pixelSize;
    /// The file of a font opened for single characters that the families lack; empty for a
    /// family's own font.
    std::string path;
    int faceIndex = 0;
    TTF_Font* ttf = nullptr;
    /// Pixels in the text per pixel of the font's glyphs: 1, except for fonts of one fixed size
    /// (colour emoji), whose glyphs are scaled to the text's size.
    float scale = 1;
    int ascent = 0;
    int lineSkip = 0;
};

struct TextRasterizer::FontRun {
    ScriptRun run;
    Font* font;
    /// Punctuation borrowed from the main face inside right-to-left text: shaped on its own, left
    /// to right, so it is turned and mirrored here as the right-to-left run would have done.
    bool mirrored = false;
};

namespace {

// Cached text images beyond this many bytes are all dropped at once.
constexpr size_t kCacheBytes = size_t(48) << 20;

struct Segment {
    TextRasterizer::Font* font;
    Script script;
    std::u32string text;
    float width = 0;
};

bool IsSpace(char32_t c) { return c == U' ' || c == 0x3000 || c == U'\t'; }
// Joiners, variation selectors, tags and skin tones: shaped with the character before them.
bool Joins(char32_t c) {
    return c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0020 && c <= 0xE007F) ||
           (c >= 0x1F3FB && c <= 0x1F3FF);
}
bool BreaksAnywhere(Script s) { return s == Script::Han || s == Script::Kana; }

FontFamily FamilyFor(Script s, FontFamily cjk) {
    switch (s) {
        case Script::Arabic: return FontFamily::Arabic;
        case Script::Hebrew: return FontFamily::Hebrew;
        case Script::Thai: return FontFamily::Thai;
        case Script::Devanagari: return FontFamily::Devanagari;
        case Script::Han:
        case Script::Kana:
        case Script::Hangul: return cjk;
        default: return FontFamily::Sans;
    }
}

// Han characters take Japanese forms next to kana and Korean forms next to hangul.
FontFamily CjkFamilyOf(const std::u32string& text) {
    bool hangul = false;
    for (char32_t c : text) {
        const Script s = ScriptOf(c);
        if (s == Script::Kana) return FontFamily::CjkJapanese;
        hangul = hangul || s == Script::Hangul;
    }
    return hangul ? FontFamily::CjkKorean : FontFamily::CjkChinese;
}

void Configure(TTF_Font* f, Script s) {
    TTF_SetFontScriptName(f, ScriptTag(s == Script::Common ? Script::Latin : s));
    TTF_SetFontDirection(f, IsRightToLeft(s) ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
}

float Width(TextRasterizer::Font* f, Script s, std::u32string_view text) {
    if (text.empty() || !f) return 0;
    Configure(f->ttf, s);
    int w = 0, h = 0;
    TTF_SizeUTF8(f->ttf, EncodeUtf8(text).c_str(), &w, &h);
    return std::round(float(w) * f->scale);
}

// Punctuation as a right-to-left run shows it: in reverse order, paired brackets turned round.
std::u32string Mirrored(std::u32string text) {
    static constexpr std::pair<char32_t, char32_t> kPairs[] = {
        {U'(', U')'}, {U'[', U']'}, {U'{', U'}'}, {U'<', U'>'}, {U'\u00AB', U'\u00BB'}};
    std::reverse(text.begin(), text.end());
    for (char32_t& c : text)
        for (const auto& [open, close] : kPairs) {
            if (c == open) c = close;
            else if (c == close) c = open;
            else continue;
            break;
        }
    return text;
}

std::vector<std::u32string> Paragraphs(const std::u32string& text) {
    std::vector<std::u32string> out(1);
    for (char32_t c : text) {
        if (c == U'\n') out.emplace_back();
        else if (c != U'\r') out.back() += c;
    }
    return out;
}

struct Token {
    size_t run, begin, end, visibleEnd;
    float width = 0, visibleWidth = 0;
};

std::vector<Token> Tokens(const std::u32string& para, const std::vector<ScriptRun>& runs) {
    std::vector<Token> out;
    for (size_t r = 0; r < runs.size(); ++r) {
        size_t start = runs[r].begin;
        for (size_t i = runs[r].begin; i < runs[r].end; ++i) {
            const bool lastInRun = i + 1 == runs[r].end;
            const bool spaceEnds = IsSpace(para[i]) && (lastInRun || !IsSpace(para[i + 1]));
            if (spaceEnds || lastInRun || BreaksAnywhere(ScriptOf(para[i]))) {
                size_t visible = i + 1;
                while (visible > start && IsSpace(para[visible - 1])) --visible;
                out.push_back({r, start, i + 1, visible});
                start = i + 1;
            }
        }
    }
    return out;
}

// A word wider than the whole width cannot fit on a line of its own either: it is broken into
// pieces that each fill a line, the last one keeping the word's trailing spaces.
void BreakWord(const std::u32string& para, const Token& word, TextRasterizer::Font* font, Script script,
               float wrapWidth, std::vector<Token>& out) {
    auto width = [&](size_t from, size_t to) {
        return Width(font, script, std::u32string_view(para).substr(from, to - from));
    };
    size_t begin = word.begin;
    while (begin < word.visibleEnd) {
        // The longest piece from `begin` that fits, and at least one character.
        size_t lo = begin + 1, hi = word.visibleEnd;
        while (lo < hi) {
            const size_t mid = (lo + hi + 1) / 2;
            if (width(begin, mid) <= wrapWidth) lo = mid;
            else hi = mid - 1;
        }
        if (lo == word.visibleEnd) {
            out.push_back({word.run, begin, word.end, word.visibleEnd, width(begin, word.end), width(begin, lo)});
            return;
        }
        const float w = width(begin, lo);
        out.push_back({word.run, begin, lo, lo, w, w});
        begin = lo;
    }
}

// Takes `surface` (RGBA32) and returns it scaled by `scale`, smoothly.
SDL_Surface* Scaled(SDL_Surface* surface, float scale) {
    const int w = std::max(1, int(std::lround(float(surface->w) * scale)));
    const int h = std::max(1, int(std::lround(float(surface->h) * scale)));
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (out && SDL_SoftStretchLinear(surface, nullptr, out, nullptr) != 0) {
        SDL_FreeSurface(out);
        out = nullptr;
    }
    SDL_FreeSurface(surface);
    return out;
}

}  // namespace

struct TextRasterizer::Line {
    std::vector<Segment> segments;
    float width = 0;
};

namespace {

std::unique_ptr<FontLocator>& PendingLocator() {
    static std::unique_ptr<FontLocator> locator;
    return locator;
}

}  // namespace

TextRasterizer::TextRasterizer(std::unique_ptr<FontLocator> locator) : locator_(std::move(locator)) {
    if (TTF_Init() != 0) Log::Error("text: TTF_Init failed: ", TTF_GetError());
}

TextRasterizer::~TextRasterizer() {
    for (auto& f : fonts_)
        if (f->ttf) TTF_CloseFont(f->ttf);
    TTF_Quit();
}

TextRasterizer& TextRasterizer::Default() {
    static TextRasterizer instance(PendingLocator() ? std::move(PendingLocator()) : CreateFontconfigLocator());
    return instance;
}

void TextRasterizer::SetDefaultLocator(std::unique_ptr<FontLocator> locator) { PendingLocator() = std::move(locator); }

TextRasterizer::Font* TextRasterizer::OpenFont(FontFamily family, bool bold, int pixelSize) {
    for (auto& f : fonts_)
        if (f->path.empty() && f->family == family && f->bold == bold && f->pixelSize == pixelSize)
            return f->ttf ? f.get() : Fallback(family, bold, pixelSize);
    auto font = std::make_unique<Font>(Font{family, bold, pixelSize, {}, 0});
    if (const std::optional<FontFile> file = locator_->Find(family, bold)) Open(*font, *file);
    else Log::Warn("text: no font found for family ", int(family));
    fonts_.push_back(std::move(font));
    return fonts_.back()->ttf ? fonts_.back().get() : Fallback(family, bold, pixelSize);
}

// Colour emoji fonts come in one size only: SDL_ttf keeps that size whatever is asked, so such a
// font is measured and drawn scaled to be as tall as the em.
void TextRasterizer::Open(Font& font, const FontFile& file) {
    font.ttf = TTF_OpenFontIndex(file.path.c_str(), font.pixelSize, file.faceIndex);
    if (!font.ttf) {
        Log::Warn("text: cannot open ", file.path, ": ", TTF_GetError());
        return;
    }
    TTF_SetFontHinting(font.ttf, TTF_HINTING_LIGHT);
    const int height = TTF_FontHeight(font.ttf);
    TTF_SetFontSize(font.ttf, font.pixelSize * 2);
    const bool fixedSize = TTF_FontHeight(font.ttf) == height;
    TTF_SetFontSize(font.ttf, font.pixelSize);
    if (fixedSize && height > 0) font.scale = float(font.pixelSize) / float(height);
    font.ascent = int(std::lround(float(TTF_FontAscent(font.ttf)) * font.scale));
    font.lineSkip = int(std::lround(float(TTF_FontLineSkip(font.ttf)) * font.scale));
}

TextRasterizer::Font* TextRasterizer::CoveringFont(char32_t cp, bool bold, int pixelSize) {
    const std::optional<FontFile> file = locator_->FindFor(cp, bold);
    if (!file) return nullptr;
    for (auto& f : fonts_)
        if (f->path == file->path && f->faceIndex == file->faceIndex && f->bold == bold && f->pixelSize == pixelSize)
            return f->ttf ? f.get() : nullptr;
    auto font = std::make_unique<Font>(Font{FontFamily::Sans, bold, pixelSize, file->path, file->faceIndex});
    Open(*font, *file);
    fonts_.push_back(std::move(font));
    return fonts_.back()->ttf ? fonts_.back().get() : nullptr;
}

// A script without a font of its own is drawn in the main face rather than vanishing.
TextRasterizer::Font* TextRasterizer::Fallback(FontFamily family, bool bold, int pixelSize) {
    return family == FontFamily::Sans ? nullptr : OpenFont(FontFamily::Sans, bold, pixelSize);
}

// Script runs with their fonts. Punctuation that a script's own face lacks (Noto Sans Hebrew has
// no slash) is cut out into a run of its own in the main face; any other character that its
// face lacks (a script with no family, a symbol, an emoji) goes to a font that has it, so that
// a player's name never shows boxes.
std::vector<TextRasterizer::FontRun> TextRasterizer::FontRuns(const std::u32string& para, FontFamily cjk, bool bold,
                                                              int px) {
    std::vector<FontRun> out;
    for (const ScriptRun& r : SplitRuns(para)) {
        const FontFamily family = FamilyFor(r.script, cjk);
        Font* f = OpenFont(family, bold, px);
        for (size_t i = r.begin; i < r.end; ++i) {
            const char32_t c = para[i];
            if (Joins(c) && !out.empty() && out.back().run.end == i) {
                out.back().run.end = i + 1;
                continue;
            }
            const bool common = ScriptOf(c) == Script::Common;
            Font* font = f;
            if (f && c >= 0x20 && !IsSpace(c) && !TTF_GlyphIsProvided32(f->ttf, c)) {
                Font* sans = common ? OpenFont(FontFamily::Sans, bold, px) : nullptr;
                // A word's letters stay in the font its first letter took when that font has them:
                // letters and their marks from two fonts would not shape together.
                Font* previous = !out.empty() && out.back().run.end == i ? out.back().font : nullptr;
                if (sans && TTF_GlyphIsProvided32(sans->ttf, c)) font = sans;
                else if (previous && previous != f && TTF_GlyphIsProvided32(previous->ttf, c)) font = previous;
                else if (Font* other = CoveringFont(c, bold, px)) font = other;
            }
            const bool borrow = font != f && common;
            const Script s = borrow ? Script::Common : r.script;
            if (!out.empty() && out.back().run.end == i && out.back().run.script == s && out.back().font == font)
                out.back().run.end = i + 1;
            else out.push_back({{s, i, i + 1}, font, borrow && IsRightToLeft(r.script)});
        }
    }
    return out;
}

std::vector<TextRasterizer::Line> TextRasterizer::Layout(const std::u32string& text, const TextStyle& style,
                                                         float wrapWidth, TextMetrics& m) {
    const int px = std::max(1, style.pixelSize);
    const FontFamily cjk = CjkFamilyOf(text);
    Font* main = OpenFont(FontFamily::Sans, style.bold, px);
    int ascent = main ? main->ascent : px, lineSkip = main ? main->lineSkip : px;
    std::vector<Line> lines;
    for (const std::u32string& para : Paragraphs(text)) {
        const std::vector<FontRun> pieces = FontRuns(para, cjk, style.bold, px);
        std::vector<ScriptRun> runs;
        std::vector<Font*> runFonts;
        std::vector<bool> runMirrored;
        bool rtl = false, strongSeen = false;
        for (const FontRun& p : pieces) {
            runs.push_back(p.run);
            runFonts.push_back(p.font);
            runMirrored.push_back(p.mirrored);
            if (p.font) {
                ascent = std::max(ascent, p.font->ascent);
                lineSkip = std::max(lineSkip, p.font->lineSkip);
            }
            if (!strongSeen && p.run.script != Script::Common) {
                strongSeen = true;
                rtl = IsRightToLeft(p.run.script);
            }
        }
        std::vector<Token> tokens;
        for (Token& t : Tokens(para, runs)) {
            const std::u32string_view all = std::u32string_view(para).substr(t.begin, t.end - t.begin);
            t.width = Width(runFonts[t.run], runs[t.run].script, all);
            t.visibleWidth = t.visibleEnd == t.end
                                 ? t.width
                                 : Width(runFonts[t.run], runs[t.run].script, all.substr(0, t.visibleEnd - t.begin));
            if (wrapWidth > 0 && t.visibleWidth > wrapWidth)
                BreakWord(para, t, runFonts[t.run], runs[t.run].script, wrapWidth, tokens);
            else tokens.push_back(t);
        }
        // Greedy fill: a token that would pass the width starts a new line, unless it is alone.
        std::vector<std::vector<const Token*>> filled(1);
        float used = 0;
        for (const Token& t : tokens) {
            if (wrapWidth > 0 && !filled.back().empty() && used + t.visibleWidth > wrapWidth) {
                filled.emplace_back();
                used = 0;
            }
            filled.back().push_back(&t);
            used += t.width;
        }
        for (const auto& row : filled) {
            Line line;
            for (size_t i = 0; i < row.size();) {
                size_t j = i;
                while (j + 1 < row.size() && row[j + 1]->run == row[i]->run) ++j;
                const size_t end = j + 1 == row.size() ? row[j]->visibleEnd : row[j]->end;
                const ScriptRun& run = runs[row[i]->run];
                Segment s{runFonts[row[i]->run], run.script, para.substr(row[i]->begin, end - row[i]->begin)};
                if (runMirrored[row[i]->run]) s.text = Mirrored(s.text);
                s.width = Width(s.font, s.script, s.text);
                line.width += s.width;
                line.segments.push_back(std::move(s));
                i = j + 1;
            }
            if (rtl) std::reverse(line.segments.begin(), line.segments.end());
            lines.push_back(std::move(line));
        }
    }
    m.lines = int(lines.size());
    m.ascent = float(ascent);
    m.lineHeight = std::round(float(lineSkip) * style.lineSpacing);
    m.height = m.lineHeight * float(m.lines - 1) + float(lineSkip);
    m.width = 0;
    for (const Line& l : lines) m.width = std::max(m.width, l.width);
    return lines;
}

TextMetrics TextRasterizer::Measure(std::string_view text, const TextStyle& style, float wrapWidth) {
    TextMetrics m;
    Layout(DecodeUtf8(text), style, wrapWidth, m);
    return m;
}

Bitmap TextRasterizer::Render(std::string_view text, const TextStyle& style, float wrapWidth) {
    TextMetrics m;
    const std::vector<Line> lines = Layout(DecodeUtf8(text), style, wrapWidth, m);
    Bitmap out(std::max(1, int(std::ceil(m.width))), std::max(1, int(std::ceil(m.height))));
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) std::fill_n(out.At(x, y), 3, uint8_t(255));
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        float x = style.align == HorizontalAlign::Left
                      ? 0
                      : (m.width - line.width) * (style.align == HorizontalAlign::Center ? 0.5f : 1.0f);
        const int top = int(m.lineHeight * float(li));
        for (const Segment& s : line.segments) {
            if (!s.font || s.text.empty()) continue;
            Configure(s.font->ttf, s.script);
            SDL_Surface* glyphs =
                TTF_RenderUTF8_Blended(s.font->ttf, EncodeUtf8(s.text).c_str(), SDL_Color{255, 255, 255, 255});
            SDL_Surface* rgba = glyphs ? SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
            if (rgba && s.font->scale != 1) rgba = Scaled(rgba, s.font->scale);
            if (rgba) {
                const int x0 = int(std::round(x)), y0 = top + int(m.ascent) - s.font->ascent;
                for (int y = 0; y < rgba->h; ++y) {
                    const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
                    for (int gx = 0; gx < rgba->w; ++gx) {
                        const int ox = x0 + gx, oy = y0 + y;
                        if (ox < 0 || oy < 0 || ox >= out.width || oy >= out.height) continue;
                        // Colour glyphs keep their colours; the rest are white.
                        uint8_t* px = out.At(ox, oy);
                        if (row[gx * 4 + 3] <= px[3]) continue;
                        std::copy_n(row + gx * 4, 4, px);
                    }
                }
            }
            SDL_FreeSurface(rgba);
            SDL_FreeSurface(glyphs);
            x += s.width;
        }
    }
    return out;
}

const Bitmap& TextRasterizer::RenderCached(std::string_view text, const TextStyle& style, float wrapWidth) {
    std::string key = std::to_string(style.pixelSize) + (style.bold ? "b" : "r") + std::to_string(int(style.align)) +
                      "/" + std::to_string(style.lineSpacing) + "/" + std::to_string(wrapWidth) + "|";
    key += text;
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    Bitmap image = Render(text, style, wrapWidth);
    if (cachedBytes_ + image.pixels.size() > kCacheBytes) {
        cache_.clear();
        cachedBytes_ = 0;
    }
    cachedBytes_ += image.pixels.size();
    return cache_.emplace(std::move(key), std::move(image)).first->second;
}

std::u32string TextRasterizer::MissingGlyphs(std::string_view text, const TextStyle& style) {
    const std::u32string all = DecodeUtf8(text);
    const FontFamily cjk = CjkFamilyOf(all);
    std::u32string missing;
    for (const std::u32string& para : Paragraphs(all))
        for (const FontRun& p : FontRuns(para, cjk, style.bold, std::max(1, style.pixelSize)))
            for (size_t i = p.run.begin; i < p.run.end; ++i) {
                const char32_t c = para[i];
                if (c < 0x20 || IsSpace(c) || (Joins(c) && !(c >= 0x1F3FB && c <= 0x1F3FF))) continue;
                if (!p.font || !TTF_GlyphIsProvided32(p.font->ttf, c)) missing += c;
            }
    return missing;
}

}  // namespace engine::text
