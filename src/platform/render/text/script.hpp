// Writing systems of the game's texts: which script a character belongs to, how a text splits
// into runs of one script, and UTF-8 decoding. Fonts and shaping are chosen per run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

enum class Script {
    Common,
    Latin,
    Cyrillic,
    Greek,
    Armenian,
    Georgian,
    Arabic,
    Hebrew,
    Thai,
    Devanagari,
    Bengali,
    Tamil,
    Han,
    Kana,
    Hangul
};

/// The script of one code point; spaces, digits, punctuation, symbols and emoji are Common.
Script ScriptOf(char32_t cp);
/// Written right to left (Arabic, Hebrew).
bool IsRightToLeft(Script script);
/// The ISO 15924 tag that the shaper takes ("Latn", "Arab", …).
const char* ScriptTag(Script script);

/// A stretch of a text in one script: code points [begin, end).
struct ScriptRun {
    Script script;
    size_t begin, end;
};
/// Splits `text` into runs. Common characters join the run before them (or, at the start, the
/// one after), so that spaces and punctuation are shaped with their words.
std::vector<ScriptRun> SplitRuns(std::u32string_view text);

/// UTF-8 to code points; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine::text
