// Where the font files are. On the desktop fontconfig finds the system's Noto fonts; a phone
// build would hand out fonts bundled with the game behind the same interface.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine::text {

/// The typefaces the game draws text with, one per group of scripts.
enum class FontFamily { Sans, Arabic, Hebrew, Thai, Devanagari, CjkJapanese, CjkKorean, CjkChinese };

/// A font file and the face inside it (collections such as .ttc hold several).
struct FontFile {
    std::string path;
    int faceIndex = 0;
};

class FontLocator {
public:
    virtual ~FontLocator() = default;
    /// The file of `family` in the regular or bold weight; nothing when no font covers it.
    virtual std::optional<FontFile> Find(FontFamily family, bool bold) = 0;
    /// Any installed font that draws `cp` (a symbol, an emoji, a script without a family of its
    /// own), nearest to the main face; nothing when no font has it.
    virtual std::optional<FontFile> FindFor(char32_t cp, bool bold) {
        (void)cp;
        (void)bold;
        return std::nullopt;
    }
};

/// The desktop locator: Noto fonts through fontconfig, falling back to any font that covers the
/// family's script, and for single characters to any font that has them.
std::unique_ptr<FontLocator> CreateFontconfigLocator();

}  // namespace engine::text
