// Reading application/json request bodies strictly: a key given twice in one object is refused,
// as a form field given twice is, so no reader can take a different copy than the checks did.
#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tessera::leaderboard {

/// The parsed body; std::nullopt when it is not JSON (invalid UTF-8 included) or when any object
/// in it, at any depth, holds the same key twice.
std::optional<nlohmann::json> ParseJsonBody(std::string_view body);

}  // namespace tessera::leaderboard
