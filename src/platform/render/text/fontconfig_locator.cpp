// fontconfig matching: ask for the Noto family by name and weight, and accept the match only if
// it really covers the script (fontconfig always answers with something); otherwise take the
// best font that does. A single character that no family's font has goes to the nearest font
// that has it.
#include <fontconfig/fontconfig.h>

#include <map>
#include <utility>

#include "font_locator.hpp"

namespace engine::text {
namespace {

struct FamilyInfo {
    const char* name;
    const char* lang;
    char32_t sample;  // a character that a font for this family must have
};

FamilyInfo Info(FontFamily f) {
    switch (f) {
        case FontFamily::Sans: return {"Noto Sans", "en", U'Ж'};
        case FontFamily::Arabic: return {"Noto Sans Arabic", "ar", U'ب'};
        case FontFamily::Hebrew: return {"Noto Sans Hebrew", "he", U'ש'};
        case FontFamily::Thai: return {"Noto Sans Thai", "th", U'ก'};
        case FontFamily::Devanagari: return {"Noto Sans Devanagari", "hi", U'आ'};
        case FontFamily::CjkJapanese: return {"Noto Sans CJK JP", "ja", U'全'};
        case FontFamily::CjkKorean: return {"Noto Sans CJK KR", "ko", U'점'};
        case FontFamily::CjkChinese: return {"Noto Sans CJK SC", "zh-cn", U'时'};
    }
    return {"Noto Sans", "en", U'A'};
}

std::optional<FontFile> FileOf(FcPattern* font, char32_t sample) {
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch || !FcCharSetHasChar(chars, sample))
        return std::nullopt;
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    return FontFile{reinterpret_cast<const char*>(file), index};
}

class FontconfigLocator final : public FontLocator {
public:
    FontconfigLocator() : config_(FcInitLoadConfigAndFonts()) {}
    ~FontconfigLocator() override {
        if (config_) FcConfigDestroy(config_);
    }

    std::optional<FontFile> Find(FontFamily family, bool bold) override {
        const auto key = std::make_pair(family, bold);
        if (auto it = found_.find(key); it != found_.end()) return it->second;
        return found_[key] = Lookup(Info(family), bold);
    }

    std::optional<FontFile> FindFor(char32_t cp, bool bold) override {
        const auto key = std::make_pair(cp, bold);
        if (auto it = covering_.find(key); it != covering_.end()) return it->second;
        return covering_[key] = LookupChar(cp, bold);
    }

private:
    // The character in the pattern makes fontconfig rank the fonts that have it first; among them
    // the main family's likeness decides. Pictographs are asked of colour fonts first: outline
    // fonts have some of them, but in black and white.
    std::optional<FontFile> LookupChar(char32_t cp, bool bold) {
        if (!config_) return std::nullopt;
        FcPattern* pattern = FcPatternCreate();
        if (cp >= 0x1F000 && cp <= 0x1FAFF) FcPatternAddBool(pattern, FC_COLOR, FcTrue);
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(Info(FontFamily::Sans).name));
        FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcCharSet* chars = FcCharSetCreate();
        FcCharSetAddChar(chars, cp);
        FcPatternAddCharSet(pattern, FC_CHARSET, chars);
        FcCharSetDestroy(chars);
        FcConfigSubstitute(config_, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        std::optional<FontFile> out = AnyCovering(pattern, cp);
        FcPatternDestroy(pattern);
        return out;
    }

    std::optional<FontFile> Lookup(const FamilyInfo& info, bool bold) {
        if (!config_) return std::nullopt;
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(info.name));
        FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcLangSet* langs = FcLangSetCreate();
        FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(info.lang));
        FcPatternAddLangSet(pattern, FC_LANG, langs);
        FcLangSetDestroy(langs);
        FcConfigSubstitute(config_, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        std::optional<FontFile> out;
        FcResult result;
        if (FcPattern* match = FcFontMatch(config_, pattern, &result)) {
            out = FileOf(match, info.sample);
            FcPatternDestroy(match);
        }
        if (!out) out = AnyCovering(pattern, info.sample);
        FcPatternDestroy(pattern);
        return out;
    }

    std::optional<FontFile> AnyCovering(FcPattern* pattern, char32_t sample) {
        FcResult result;
        FcFontSet* set = FcFontSort(config_, pattern, FcFalse, nullptr, &result);
        std::optional<FontFile> out;
        for (int i = 0; set && i < set->nfont && !out; ++i) {
            FcPattern* font = FcFontRenderPrepare(config_, pattern, set->fonts[i]);
            out = FileOf(font, sample);
            FcPatternDestroy(font);
        }
        if (set) FcFontSetDestroy(set);
        return out;
    }

    FcConfig* config_;
    std::map<std::pair<FontFamily, bool>, std::optional<FontFile>> found_;
    std::map<std::pair<char32_t, bool>, std::optional<FontFile>> covering_;
};

}  // namespace

std::unique_ptr<FontLocator> CreateFontconfigLocator() { return std::make_unique<FontconfigLocator>(); }

}  // namespace engine::text
