#include "names.hpp"

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace tessera::leaderboard {

namespace {

struct CodePoint {
  char32_t value;
  std::size_t length;  // bytes
};

// Decodes one strictly valid UTF-8 sequence: no overlong forms, no surrogates, nothing past
// U+10FFFF.
std::optional<CodePoint> DecodeOne(std::string_view s) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return CodePoint{lead, 1};
  std::size_t length = 0;
  char32_t value = 0;
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, minimum = 0x10000;
  } else {
    return std::nullopt;
  }
  if (s.size() < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
    value = (value << 6) | (byte(i) & 0x3F);
  }
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return std::nullopt;
  }
  return CodePoint{value, length};
}

bool IsSpace(char32_t c) {
  return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000 || c == 0xFEFF;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

struct Range {
  char32_t first;
  char32_t last;
};

template <std::size_t N>
bool InRanges(char32_t c, const Range (&ranges)[N]) {
  for (const Range& range : ranges) {
    if (c >= range.first && c <= range.last) return true;
  }
  return false;
}

// Marks that set the direction of the text around them: in a list they can turn the rest of a
// row around, or make one name read as another.
constexpr Range kDirectionControls[] = {
    {0x061C, 0x061C}, {0x200E, 0x200F}, {0x202A, 0x202E}, {0x2066, 0x2069}};

// Unicode's format characters (general category Cf), as of Unicode 15.
constexpr Range kFormatCharacters[] = {{0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
                                       {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},
                                       {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},
                                       {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
                                       {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
                                       {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
                                       {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F}};

// Characters that are not format characters but draw nothing: the fillers of Hangul, the blank
// braille pattern, and those Unicode says to ignore when they cannot be shown (variation
// selectors, the combining grapheme joiner, unassigned ignorables).
constexpr Range kBlankCharacters[] = {{0x034F, 0x034F}, {0x115F, 0x1160},  {0x17B4, 0x17B5},
                                      {0x180B, 0x180F}, {0x2065, 0x2065},  {0x2800, 0x2800},
                                      {0x3164, 0x3164}, {0xFE00, 0xFE0F},  {0xFFA0, 0xFFA0},
                                      {0xFFF0, 0xFFF8}, {0xE0000, 0xE0FFF}};

constexpr char32_t kZeroWidthNonJoiner = 0x200C;
constexpr char32_t kZeroWidthJoiner = 0x200D;

bool IsFormat(char32_t c) { return InRanges(c, kFormatCharacters); }

bool IsVisible(char32_t c) { return !IsSpace(c) && !IsFormat(c) && !InRanges(c, kBlankCharacters); }

// The joiners are format characters that names need: they join or part the letters of Persian
// and the Indic scripts, and build emoji such as families and flags. Between two characters that
// are neither spaces nor format characters they only change how those two are drawn.
bool IsJoinerInPlace(const std::vector<CodePoint>& points, std::size_t i, std::size_t first,
                     std::size_t last) {
  const char32_t c = points[i].value;
  if (c != kZeroWidthJoiner && c != kZeroWidthNonJoiner) return false;
  if (i == first || i + 1 == last) return false;
  const auto plain = [](char32_t n) { return !IsSpace(n) && !IsFormat(n); };
  return plain(points[i - 1].value) && plain(points[i + 1].value);
}

}  // namespace

NameCheck CheckName(std::string_view raw) {
  std::vector<CodePoint> points;
  std::size_t offset = 0;
  while (offset < raw.size()) {
    const auto point = DecodeOne(raw.substr(offset));
    if (!point) return {false, {}, "The name is not valid UTF-8."};
    points.push_back(*point);
    offset += point->length;
  }
  std::size_t first = 0;
  std::size_t last = points.size();
  while (first < last && IsSpace(points[first].value)) ++first;
  while (last > first && IsSpace(points[last - 1].value)) --last;
  if (first == last) return {false, {}, "The name is empty."};
  if (last - first > kMaxNameLength) {
    return {false, {}, "The name is longer than 24 characters."};
  }
  std::size_t begin = 0;
  for (std::size_t i = 0; i < first; ++i) begin += points[i].length;
  std::size_t length = 0;
  bool visible = false;
  for (std::size_t i = first; i < last; ++i) {
    if (IsControl(points[i].value)) return {false, {}, "The name holds a control character."};
    visible = visible || IsVisible(points[i].value);
    length += points[i].length;
  }
  if (!visible) return {false, {}, "The name has no visible character."};
  for (std::size_t i = first; i < last; ++i) {
    if (InRanges(points[i].value, kDirectionControls)) {
      return {false, {}, "The name holds a text direction control."};
    }
    if (IsFormat(points[i].value) && !IsJoinerInPlace(points, i, first, last)) {
      return {false, {}, "The name holds an invisible formatting character."};
    }
  }
  return {true, std::string(raw.substr(begin, length)), {}};
}

std::string DefaultPlayerName() {
  thread_local std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<int> digit(0, 9);
  std::string name = "Player";
  for (int i = 0; i < 4; ++i) name.push_back(static_cast<char>('0' + digit(generator)));
  return name;
}

}  // namespace tessera::leaderboard
