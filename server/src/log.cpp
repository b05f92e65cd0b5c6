/*
 * Turns requests, events and errors into JSON objects that all pass through Write, which stamps
 * them and holds one process-wide lock so that lines from different threads do not mix.
 * RepeatedError sits on top of LogError and holds back repeats of the same message.
 */
#include "log.hpp"

#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>

namespace tessera::leaderboard {

namespace {

std::mutex& LogMutex() {
  static std::mutex mutex;
  return mutex;
}

void Write(nlohmann::ordered_json line) {
  using namespace std::chrono;
  nlohmann::ordered_json stamped = {
      {"ts", duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()}};
  // Fields are merged after the stamp, so "ts" comes first in the line; a field of that name would
  // replace it.
  stamped.update(line);
  // Replacing bad UTF-8 keeps a hostile path from turning a log line into an exception.
  const std::string text =
      stamped.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  std::lock_guard lock(LogMutex());
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

}  // namespace

void LogRequest(std::string_view method, std::string_view path, unsigned status, int64_t micros) {
  Write({{"method", method}, {"path", path}, {"status", status}, {"us", micros}});
}

void LogEvent(std::string_view event, nlohmann::ordered_json fields) {
  nlohmann::ordered_json line = {{"event", event}};
  line.update(fields);
  Write(std::move(line));
}

void LogError(std::string_view where, std::string_view message) {
  Write({{"event", "error"}, {"where", where}, {"message", message}});
}

RepeatedError::RepeatedError(std::string where, std::chrono::steady_clock::duration interval)
    : where_(std::move(where)), interval_(interval) {}

void RepeatedError::Note(std::string_view message, std::chrono::steady_clock::time_point now) {
  if (message != message_) {
    // Held repeats belong to the old message, so they are written before message_ changes.
    Flush();
    message_ = message;
    written_ = now;
    LogError(where_, message_);
    return;
  }
  ++held_;
  // With a 10 s interval, notes at 0, 3, 6 and 12 s log the first at once, then "(repeated 3
  // times)" at 12 s.
  if (now - written_ < interval_) return;
  written_ = now;
  // The only one held is this call, so it is logged without a count.
  if (held_ == 1) {
    held_ = 0;
    LogError(where_, message_);
  } else {
    WriteHeld();
  }
}

void RepeatedError::Flush() { WriteHeld(); }

void RepeatedError::WriteHeld() {
  if (held_ == 0) return;
  LogError(where_, message_ + " (repeated " + std::to_string(held_) + " times)");
  held_ = 0;
}

}  // namespace tessera::leaderboard
