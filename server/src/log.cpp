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

}  // namespace tessera::leaderboard
