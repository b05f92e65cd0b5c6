// Block ranges are enough here: the game's texts never mix scripts inside a word.
#include "script.hpp"

namespace engine::text {
namespace {

// Both ends count as inside, so a block is written as its first and last code point.
bool In(char32_t cp, char32_t lo, char32_t hi) { return cp >= lo && cp <= hi; }

}  // namespace

// The ranges tested below don't overlap, so their order doesn't affect the result, and a new block
// can go anywhere before the final return.
Script ScriptOf(char32_t cp) {
    // ASCII is settled here: digits, punctuation and controls are Common, so the "7" in "level 7"
    // stays in the word's run.
    if (cp < 0x80) {
        const bool letter = (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
        return letter ? Script::Latin : Script::Common;
    }
    if (In(cp, 0x0590, 0x05FF) || In(cp, 0xFB1D, 0xFB4F)) return Script::Hebrew;
    if (In(cp, 0x0600, 0x06FF) || In(cp, 0x0750, 0x077F) || In(cp, 0x08A0, 0x08FF) || In(cp, 0xFB50, 0xFDFF) ||
        In(cp, 0xFE70, 0xFEFF))
        return Script::Arabic;
    if (In(cp, 0x0E00, 0x0E7F)) return Script::Thai;
    if (In(cp, 0x0900, 0x097F) || In(cp, 0xA8E0, 0xA8FF)) return Script::Devanagari;
    if (In(cp, 0x0980, 0x09FF)) return Script::Bengali;
    if (In(cp, 0x0B80, 0x0BFF)) return Script::Tamil;
    if (In(cp, 0x0530, 0x058F) || In(cp, 0xFB13, 0xFB17)) return Script::Armenian;
    if (In(cp, 0x10A0, 0x10FF) || In(cp, 0x2D00, 0x2D2F) || In(cp, 0x1C90, 0x1CBF)) return Script::Georgian;
    if (In(cp, 0x0400, 0x052F)) return Script::Cyrillic;
    if (In(cp, 0x0370, 0x03FF)) return Script::Greek;
    if (In(cp, 0x1100, 0x11FF) || In(cp, 0x3130, 0x318F) || In(cp, 0xAC00, 0xD7AF)) return Script::Hangul;
    if (In(cp, 0x3040, 0x30FF) || In(cp, 0x31F0, 0x31FF)) return Script::Kana;
    if (In(cp, 0x4E00, 0x9FFF) || In(cp, 0x3400, 0x4DBF) || In(cp, 0xF900, 0xFAFF)) return Script::Han;
    if (In(cp, 0x3000, 0x303F) || In(cp, 0xFF00, 0xFFEF)) return Script::Common;
    // U+00D7 and U+00F7 are signs that sit among the accented Latin letters, so they are picked
    // out singly. U+2000 to U+206F includes the zero width joiner, which keeps joined emoji in one
    // run.
    if (In(cp, 0x00A0, 0x00BF) || In(cp, 0x2000, 0x206F) || In(cp, 0x20A0, 0x20CF) || cp == 0x00D7 || cp == 0x00F7)
        return Script::Common;
    if (In(cp, 0x0300, 0x036F)) return Script::Common;  // combining accents follow their letter
    // Arrows, dingbats, shapes, emoji and their joiners and selectors draw in whatever font has
    // them, inside the words around them.
    if (In(cp, 0x2100, 0x2BFF) || In(cp, 0x1F000, 0x1FAFF) || In(cp, 0xFE00, 0xFE0F) || In(cp, 0xE0020, 0xE007F))
        return Script::Common;
    // Accented Latin letters end here, and so does every character outside the blocks above,
    // including the U+FFFD that DecodeUtf8 puts in for a bad byte.
    return Script::Latin;
}

bool IsRightToLeft(Script s) { return s == Script::Arabic || s == Script::Hebrew; }

const char* ScriptTag(Script s) {
    switch (s) {
        case Script::Common: return "Zyyy";
        case Script::Latin: return "Latn";
        case Script::Cyrillic: return "Cyrl";
        case Script::Greek: return "Grek";
        case Script::Armenian: return "Armn";
        case Script::Georgian: return "Geor";
        case Script::Bengali: return "Beng";
        case Script::Tamil: return "Taml";
        case Script::Arabic: return "Arab";
        case Script::Hebrew: return "Hebr";
        case Script::Thai: return "Thai";
        case Script::Devanagari: return "Deva";
        case Script::Han: return "Hani";
        case Script::Kana: return "Kana";
        case Script::Hangul: return "Hang";
    }
    return "Zyyy";
}

// The runs cover the text in order without gaps, and only the last one is ever changed; empty text
// gives none. For "1 aб", the "1" and the space make a Common run [0, 2), "a" turns it into Latin
// [0, 3), and "б" opens Cyrillic [3, 4).
std::vector<ScriptRun> SplitRuns(std::u32string_view text) {
    std::vector<ScriptRun> runs;
    for (size_t i = 0; i < text.size(); ++i) {
        const Script s = ScriptOf(text[i]);
        if (runs.empty()) runs.push_back({s, i, i + 1});
        else if (s == Script::Common || s == runs.back().script) runs.back().end = i + 1;
        else if (runs.back().script == Script::Common) runs.back() = {s, runs.back().begin, i + 1};
        else runs.push_back({s, i, i + 1});
    }
    // A text without letters, such as "42", would otherwise keep a run with no real script.
    if (runs.size() == 1 && runs[0].script == Script::Common) runs[0].script = Script::Latin;
    return runs;
}

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the length; 0 marks a byte that can't start a character,
        // such as a stray continuation byte.
        const int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        // Checking the length first keeps the loop below from reading past the end.
        if (len == 0 || i + size_t(len) > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The lead byte's payload bits come first, then six from each following byte: E2 82 AC
        // gives 0x2, 0x82, then 0x20AC.
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool good = true;
        for (int k = 1; k < len; ++k) {
            const unsigned char c = static_cast<unsigned char>(s[i + size_t(k)]);
            good = good && (c >> 6) == 2;
            cp = (cp << 6) | (c & 0x3F);
        }
        out.push_back(good ? cp : 0xFFFD);
        // After a bad sequence only one byte is skipped, so C3 41 yields U+FFFD and then "A"
        // rather than losing the letter.
        i += good ? size_t(len) : 1;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            // Two bytes hold 11 bits: U+05D0 splits into 0x17 and 0x10, giving D7 90.
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

}  // namespace engine::text
