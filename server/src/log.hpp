// One JSON object per line on standard error: a line per request, and lines for server events.
// Device ids are never passed here.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tessera::leaderboard {

/// A served request; micros: from the complete request header to the reply being written.
void LogRequest(std::string_view method, std::string_view path, unsigned status, int64_t micros);

/// A server event ("listening", "shutdown", ...) with extra fields.
void LogEvent(std::string_view event,
              nlohmann::ordered_json fields = nlohmann::ordered_json::object());

/// A failure that did not stop the server.
void LogError(std::string_view where, std::string_view message);

/// A failure that can repeat many times a second (a failing accept): its first time is logged at
/// once, then at most one line per interval says how often it happened meanwhile,
/// "Too many open files (repeated 212 times)". Used from one thread (or strand) at a time.
class RepeatedError {
public:
  RepeatedError(std::string where, std::chrono::steady_clock::duration interval);

  void Note(std::string_view message,
            std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());
  /// Logs the times held back since the last line, if any (at a shutdown).
  void Flush();

private:
  void WriteHeld();

  std::string where_;
  std::chrono::steady_clock::duration interval_;
  std::string message_;
  std::chrono::steady_clock::time_point written_{};
  std::size_t held_ = 0;
};

}  // namespace tessera::leaderboard
