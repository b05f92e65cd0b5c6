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
};

/// The desktop locator: Noto fonts through fontconfig, falling back to any font that covers the
/// family's script.
std::unique_ptr<FontLocator> CreateFontconfigLocator();

}  // namespace engine::text
