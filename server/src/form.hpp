// Reading application/x-www-form-urlencoded bodies and the header values around them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tessera::leaderboard {

/// The fields of a form body by name; std::nullopt when the body is malformed (a bad percent
/// escape, a field without '=', or a field given twice).
std::optional<std::map<std::string, std::string>> ParseForm(std::string_view body);

/// Whether a Content-Type header names the media type, ignoring case and parameters
/// ("application/json; charset=utf-8" is application/json).
bool IsMediaType(std::string_view contentType, std::string_view mediaType);

/// A decimal integer from 0 to 2147483647 written with digits only; std::nullopt otherwise.
std::optional<int32_t> ParseScore(std::string_view text);

}  // namespace tessera::leaderboard
