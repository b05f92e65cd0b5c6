// kill -9 of the real server binary under a load of getTop writes: after a restart on the same
// database, every write that was answered is there.
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "https_client.hpp"
#include "temp_dir.hpp"

namespace tessera::leaderboard::testing {
namespace {

using namespace std::chrono_literals;

// The server binary as a child whose standard error is read until it says where it listens.
class ServerProcess {
public:
  explicit ServerProcess(const TempDir& dir) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
    const std::string tls = (dir.Path() / "tls").string();
    const std::string db = (dir.Path() / "leaderboard.db").string();
    const std::string key = (dir.Path() / "id-key").string();
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(pipeFds[1], STDERR_FILENO);
      ::close(pipeFds[0]);
      ::execl(TESSERA_LEADERBOARD_BINARY, "tessera-leaderboard", "--port", "0", "--self-signed",
              tls.c_str(), "--db", db.c_str(), "--id-key", key.c_str(), "--threads", "4",
              "--device-rate", "0", "--address-rate", "0", "--scores", "open",
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(pipeFds[1]);
    output_ = pipeFds[0];
    port_ = ReadPort();
  }
  ~ServerProcess() {
    Kill(SIGKILL);
    ::close(output_);
  }

  unsigned short Port() const { return port_; }

  void Kill(int signal) {
    if (pid_ <= 0) return;
    ::kill(pid_, signal);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

private:
  unsigned short ReadPort() {
    std::string text;
    char chunk[512];
    for (;;) {
      const ssize_t n = ::read(output_, chunk, sizeof chunk);
      if (n <= 0) throw std::runtime_error("server ended before listening: " + text);
      text.append(chunk, static_cast<size_t>(n));
      const size_t event = text.find("\"event\":\"listening\"");
      const size_t port = event == std::string::npos ? event : text.find("\"port\":", event);
      if (port != std::string::npos && text.find_first_not_of("0123456789", port + 7) != std::string::npos) {
        // Keep the pipe drained so the server never blocks on a full pipe.
        const int fd = output_;
        std::thread([fd] {
          char sink[4096];
          while (::read(fd, sink, sizeof sink) > 0) {}
        }).detach();
        return static_cast<unsigned short>(std::stoi(text.substr(port + 7)));
      }
    }
  }

  pid_t pid_ = -1;
  int output_ = -1;
  unsigned short port_ = 0;
};

TEST(Durability, EveryAnsweredWriteSurvivesKillNine) {
  TempDir dir;
  std::map<std::string, long long> answered;  // device -> highest answered score
  std::mutex answeredMutex;
  std::atomic<bool> killed{false};
  std::atomic<int> writes{0};
  {
    ServerProcess server(dir);
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w) {
      writers.emplace_back([&, w] {
        HttpsClient client(dir.Path() / "tls" / "cert.pem", server.Port());
        for (int i = 0; i < 100'000 && !killed; ++i) {
          const std::string device =
              std::string("writer").append(std::to_string(w)).append("-").append(std::to_string(i % 50));
          const long long score = i + 1;
          const HttpResult result = client.GetTop(device, score);
          if (result.status != 200) continue;
          std::lock_guard lock(answeredMutex);
          answered[device] = std::max(answered[device], score);
          ++writes;
        }
      });
    }
    while (writes < 2000) std::this_thread::sleep_for(1ms);
    server.Kill(SIGKILL);
    killed = true;
    for (auto& writer : writers) writer.join();
  }
  ASSERT_GE(answered.size(), 50u);

  ServerProcess restarted(dir);
  HttpsClient client(dir.Path() / "tls" / "cert.pem", restarted.Port());
  for (const auto& [device, score] : answered) {
    const HttpResult result = client.GetTop(device, 0);
    ASSERT_EQ(result.status, 200) << result.error;
    EXPECT_GE(result.Json()["myScore"]["score"].get<long long>(), score) << device;
  }
}

TEST(Durability, SigtermStopsTheServerCleanly) {
  TempDir dir;
  ServerProcess server(dir);
  HttpsClient client(dir.Path() / "tls" / "cert.pem", server.Port());
  ASSERT_EQ(client.GetTop("before-term", 9).status, 200);
  server.Kill(SIGTERM);
  ServerProcess again(dir);
  HttpsClient second(dir.Path() / "tls" / "cert.pem", again.Port());
  EXPECT_EQ(second.GetTop("before-term", 0).Json()["myScore"]["score"], 9);
}

}  // namespace
}  // namespace tessera::leaderboard::testing
