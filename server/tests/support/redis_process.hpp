// A private redis-server child on a free loopback port, without persistence, stopped at the
// end of the test; nothing relies on a Redis already running.
#pragma once

#include <string>
#include <sys/types.h>

namespace tessera::leaderboard::testing {

/// A loopback port that was free a moment ago.
unsigned short FreeLoopbackPort();

class RedisProcess {
public:
  /// Starts redis-server and waits until it answers; throws std::runtime_error saying why when
  /// it cannot (for instance when redis-server is not installed).
  RedisProcess();
  ~RedisProcess();
  RedisProcess(const RedisProcess&) = delete;
  RedisProcess& operator=(const RedisProcess&) = delete;

  unsigned short Port() const { return port_; }
  std::string Url() const { return "redis://127.0.0.1:" + std::to_string(port_); }

private:
  bool TryStart(unsigned short port, std::string& why);

  pid_t pid_ = -1;
  unsigned short port_ = 0;
};

}  // namespace tessera::leaderboard::testing
