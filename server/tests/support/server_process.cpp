/*
 * Runs the server binary as a child process and collects its standard error through a pipe. The
 * constructor forks, starts a drain thread on the pipe's read end and polls the collected text
 * until the listening event gives the port. The drain thread writes the log, line count and end
 * flag under mutex_, and callers read them under the same lock. That thread stops when the pipe
 * ends, so the destructor kills the child before joining it.
 */
#include "server_process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace tessera::leaderboard::testing {

namespace {

constexpr std::size_t kKeptLogBytes = 1u << 20;

// The port of the "listening" event, once its line is whole.
std::optional<unsigned short> ListeningPort(const std::string& log) {
  const std::size_t event = log.find("\"event\":\"listening\"");
  if (event == std::string::npos) return std::nullopt;
  const std::size_t end = log.find('\n', event);
  const std::size_t port = log.find("\"port\":", event);
  // The log may stop in the middle of the line: after "port":84 without a newline the result is
  // none, not port 84.
  if (end == std::string::npos || port == std::string::npos || port > end) return std::nullopt;
  return static_cast<unsigned short>(std::stoi(log.substr(port + 7)));
}

}  // namespace

ServerProcess::ServerProcess(const std::string& binary, const TempDir& dir,
                             std::vector<std::string> extraArgs,
                             std::optional<unsigned long> descriptorLimit) {
  std::vector<std::string> args = {"tessera-leaderboard",
                                   "--port",
                                   "0",
                                   "--self-signed",
                                   (dir.Path() / "tls").string(),
                                   "--db",
                                   (dir.Path() / "leaderboard.db").string(),
                                   "--id-key",
                                   (dir.Path() / "id-key").string(),
                                   "--threads",
                                   "4",
                                   "--device-rate",
                                   "0",
                                   "--address-rate",
                                   "0",
                                   "--scores",
                                   "open"};
  args.insert(args.end(), extraArgs.begin(), extraArgs.end());
  std::vector<char*> argv;
  // These pointers refer into args, which must not change before execv. Building them before the
  // fork leaves the child only system calls to make.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  int pipeFds[2];
  // Close-on-exec covers both pipe ends but not the copy dup2 puts on standard error, so the
  // server inherits only that copy.
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(pipeFds[1], STDERR_FILENO);
    if (descriptorLimit) {
      const rlimit limit{*descriptorLimit, *descriptorLimit};
      ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    ::execv(binary.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(pipeFds[1]);
  output_ = pipeFds[0];
  drain_ = std::thread([this] { Drain(); });
  // The drain thread fills the log; the port is in it once the server listens.
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (const auto port = ListeningPort(log_)) {
        port_ = *port;
        return;
      }
    }
    int status = 0;
    // A failed execv ends up here too, since the child then exits with 127.
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      // The destructor does not run when the constructor throws, so the thread and pipe are
      // finished here. Joining first lets Log() include the child's last output.
      drain_.join();
      ::close(output_);
      throw std::runtime_error("server ended before listening: " + Log());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

ServerProcess::~ServerProcess() {
  Kill(SIGKILL);
  if (drain_.joinable()) drain_.join();
  ::close(output_);
}

void ServerProcess::Kill(int signal) {
  // After the child is reaped pid_ is -1, and kill(-1) would signal every process this user may
  // signal.
  if (pid_ <= 0) return;
  ::kill(pid_, signal);
  ::waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

// Reading all the time keeps the server from ever blocking on a full pipe.
void ServerProcess::Drain() {
  char chunk[4096];
  for (;;) {
    const ssize_t n = ::read(output_, chunk, sizeof chunk);
    {
      std::lock_guard lock(mutex_);
      if (n <= 0) {
        ended_ = true;
      } else {
        lines_ += static_cast<std::size_t>(std::count(chunk, chunk + n, '\n'));
        // Lines are counted past the limit, but text is cut: with 1,048,000 bytes kept, room is
        // 576, so a 4,096-byte chunk adds 576.
        const std::size_t room = kKeptLogBytes - std::min(kKeptLogBytes, log_.size());
        log_.append(chunk, std::min(room, static_cast<std::size_t>(n)));
      }
    }
    grew_.notify_all();
    if (n <= 0) return;
  }
}

bool ServerProcess::WaitForLog(const std::string& text) {
  std::unique_lock lock(mutex_);
  grew_.wait_for(lock, std::chrono::minutes(1),
                 [&] { return ended_ || log_.find(text) != std::string::npos; });
  // Searched again because the wait also finishes on end of output or timeout.
  return log_.find(text) != std::string::npos;
}

std::size_t ServerProcess::LogLines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::string ServerProcess::Log() const {
  std::lock_guard lock(mutex_);
  return log_;
}

}  // namespace tessera::leaderboard::testing
