// One JSON object per line on standard error: a line per request, and lines for server events.
// Device ids are never passed here.
#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tessera::leaderboard {

/// A served request; micros: from the complete request header to the reply being written.
void LogRequest(std::string_view method, std::string_view path, unsigned status, int64_t micros);

/// A server event ("listening", "shutdown", ...) with extra fields.
void LogEvent(std::string_view event, nlohmann::ordered_json fields = nlohmann::ordered_json::object());

/// A failure that did not stop the server.
void LogError(std::string_view where, std::string_view message);

}  // namespace tessera::leaderboard
