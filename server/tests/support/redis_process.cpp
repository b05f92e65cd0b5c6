#include "redis_process.hpp"

#include <hiredis/hiredis.h>

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tessera::leaderboard::testing {

namespace {

// The process id of the redis that answers on `port`, 0 while none does. Another test's redis may
// hold a port that ours failed to take: only our own pid says that ours is up.
pid_t AnsweringPid(unsigned short port) {
  const timeval timeout{0, 200'000};
  redisContext* context = redisConnectWithTimeout("127.0.0.1", port, timeout);
  pid_t pid = 0;
  if (context && !context->err) {
    auto* reply = static_cast<redisReply*>(redisCommand(context, "INFO server"));
    if (reply && reply->type == REDIS_REPLY_STRING) {
      const std::string info(reply->str, reply->len);
      const std::size_t at = info.find("process_id:");
      if (at != std::string::npos) pid = static_cast<pid_t>(std::stol(info.substr(at + 11)));
    }
    if (reply) freeReplyObject(reply);
  }
  if (context) redisFree(context);
  return pid;
}

// Longer than any busy machine takes to start redis: only a redis that hangs reaches it.
constexpr auto kHangGuard = std::chrono::seconds(60);

}  // namespace

unsigned short FreeLoopbackPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed address leaves port 0, so the kernel picks the port and getsockname reads it back.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(fd);
    throw std::runtime_error("no free loopback port");
  }
  ::close(fd);
  return ntohs(address.sin_port);
}

RedisProcess::RedisProcess() {
  std::string why;
  // Another process may take the port between our probe and redis' bind; try a few.
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (TryStart(FreeLoopbackPort(), why)) return;
  }
  throw std::runtime_error("cannot start redis-server: " + why);
}

bool RedisProcess::TryStart(unsigned short port, std::string& why) {
  const std::string portText = std::to_string(port);
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::execlp("redis-server", "redis-server", "--port", portText.c_str(), "--bind", "127.0.0.1",
             "--save", "", "--appendonly", "no", "--daemonize", "no", "--protected-mode", "yes",
             static_cast<char*>(nullptr));
    ::_exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + kHangGuard;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (::waitpid(child, &status, WNOHANG) == child) {
      why = WIFEXITED(status) && WEXITSTATUS(status) == 127
                ? "redis-server is not installed (scripts/setup installs it)"
                : "redis-server exited at start";
      return false;
    }
    if (AnsweringPid(port) == child) {
      pid_ = child;
      port_ = port;
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  why = "redis-server did not answer";
  return false;
}

RedisProcess::~RedisProcess() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  int status = 0;
  // 250 waits of 20 ms give the server about five seconds to end after SIGTERM before it is
  // killed.
  for (int i = 0; i < 250; ++i) {
    if (::waitpid(pid_, &status, WNOHANG) == pid_) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, &status, 0);
}

}  // namespace tessera::leaderboard::testing
