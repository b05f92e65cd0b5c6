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
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
         c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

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
  for (std::size_t i = first; i < last; ++i) {
    if (IsControl(points[i].value)) return {false, {}, "The name holds a control character."};
    length += points[i].length;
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
