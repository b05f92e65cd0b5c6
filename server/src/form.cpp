/*
 * Reads form bodies, media types and scores, and refuses malformed input instead of repairing it.
 * ParseForm splits at '&' and '=' before it decodes either side, so an escaped separator stays
 * part of a name or value.
 */
#include "form.hpp"

#include <cctype>
#include <cstdint>

namespace tessera::leaderboard {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> Decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out.push_back(' ');
    } else if (c == '%') {
      // Two characters must follow the percent sign: "%4" has size 2, and 0 + 2 >= 2 refuses it.
      // "%41" passes and gives 4 * 16 + 1 = 65, 'A'.
      if (i + 2 >= text.size()) return std::nullopt;
      const int high = HexValue(text[i + 1]);
      const int low = HexValue(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      out.push_back(static_cast<char>(high * 16 + low));
      i += 2;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<std::map<std::string, std::string>> ParseForm(std::string_view body) {
  std::map<std::string, std::string> fields;
  while (!body.empty()) {
    const std::size_t amp = body.find('&');
    const std::string_view pair = body.substr(0, amp);
    body = amp == std::string_view::npos ? std::string_view{} : body.substr(amp + 1);
    // Skips the gaps in "a=1&&b=2" or after a trailing '&'. An empty body gives an empty map.
    if (pair.empty()) continue;
    const std::size_t eq = pair.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    auto name = Decode(pair.substr(0, eq));
    auto value = Decode(pair.substr(eq + 1));
    if (!name || !value) return std::nullopt;
    // Names are compared after decoding, so "a=1&%61=2" is a duplicate.
    if (!fields.emplace(std::move(*name), std::move(*value)).second) return std::nullopt;
  }
  return fields;
}

bool IsMediaType(std::string_view contentType, std::string_view mediaType) {
  const std::string_view type = TrimSpaces(contentType.substr(0, contentType.find(';')));
  if (type.size() != mediaType.size()) return false;
  for (std::size_t i = 0; i < type.size(); ++i) {
    // The casts matter: tolower is undefined for negative char values.
    if (std::tolower(static_cast<unsigned char>(type[i])) !=
        std::tolower(static_cast<unsigned char>(mediaType[i]))) {
      return false;
    }
  }
  return true;
}

std::optional<int32_t> ParseScore(std::string_view text) {
  // Sixteen digits stay below 10^16, so the int64_t sum cannot overflow and one range check after
  // the loop is enough.
  if (text.empty() || text.size() > 16) return std::nullopt;
  int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

}  // namespace tessera::leaderboard
