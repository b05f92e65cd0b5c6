// The server binary run as a child on a test's folder, for what only a real process shows:
// kill -9, signals, descriptor limits. Its standard error is read as it comes.
#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "temp_dir.hpp"

namespace tessera::leaderboard::testing {

class ServerProcess {
public:
  /// Starts `binary` on a free port with the folder's certificate, database and id key, no rate
  /// limits and the open score policy, plus `extraArgs`; descriptorLimit lowers RLIMIT_NOFILE
  /// in the child. Returns once it listens; throws when it ends before.
  ServerProcess(const std::string& binary, const TempDir& dir,
                std::vector<std::string> extraArgs = {},
                std::optional<unsigned long> descriptorLimit = std::nullopt);
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  unsigned short Port() const { return port_; }
  pid_t Pid() const { return pid_; }

  /// Sends the signal and waits for the process to end.
  void Kill(int signal);

  /// Lines of standard error so far, and their first MiB.
  std::size_t LogLines() const;
  std::string Log() const;
  /// Waits until standard error holds `text`; false if the process closed it first, or after a
  /// minute, longer than any busy machine takes.
  bool WaitForLog(const std::string& text);

private:
  void Drain();

  pid_t pid_ = -1;
  int output_ = -1;
  unsigned short port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable grew_;
  bool ended_ = false;
  std::string log_;
  std::size_t lines_ = 0;
  std::thread drain_;
};

}  // namespace tessera::leaderboard::testing
