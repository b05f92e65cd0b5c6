// kill -9 of the real server binary under a load of getTop writes: after a restart on the same
// database, every write that was answered is there.
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <map>
#include <mutex>
#include <thread>

#include "https_client.hpp"
#include "server_process.hpp"
#include "temp_dir.hpp"

namespace tessera::leaderboard::testing {
namespace {

using namespace std::chrono_literals;

const std::string kBinary = TESSERA_LEADERBOARD_BINARY;

TEST(Durability, EveryAnsweredWriteSurvivesKillNine) {
  TempDir dir;
  std::map<std::string, long long> answered;  // device -> highest answered score
  std::mutex answeredMutex;
  std::atomic<bool> killed{false};
  std::atomic<int> writes{0};
  {
    ServerProcess server(kBinary, dir);
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w) {
      writers.emplace_back([&, w] {
        HttpsClient client(dir.Path() / "tls" / "cert.pem", server.Port());
        for (int i = 0; i < 100'000 && !killed; ++i) {
          const std::string device = std::string("writer")
                                         .append(std::to_string(w))
                                         .append("-")
                                         .append(std::to_string(i % 50));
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

  ServerProcess restarted(kBinary, dir);
  HttpsClient client(dir.Path() / "tls" / "cert.pem", restarted.Port());
  for (const auto& [device, score] : answered) {
    const HttpResult result = client.GetTop(device, 0);
    ASSERT_EQ(result.status, 200) << result.error;
    EXPECT_GE(result.Json()["myScore"]["score"].get<long long>(), score) << device;
  }
}

TEST(Durability, SigtermStopsTheServerCleanly) {
  TempDir dir;
  ServerProcess server(kBinary, dir);
  HttpsClient client(dir.Path() / "tls" / "cert.pem", server.Port());
  ASSERT_EQ(client.GetTop("before-term", 9).status, 200);
  server.Kill(SIGTERM);
  ServerProcess again(kBinary, dir);
  HttpsClient second(dir.Path() / "tls" / "cert.pem", again.Port());
  EXPECT_EQ(second.GetTop("before-term", 0).Json()["myScore"]["score"], 9);
}

// A key file emptied by an older start killed mid-write: a board with players must not go on
// under a new key, which would make every player a stranger.
TEST(Durability, EmptyKeyBesideAStoreWithPlayersStopsTheStart) {
  TempDir dir;
  {
    ServerProcess server(kBinary, dir);
    HttpsClient client(dir.Path() / "tls" / "cert.pem", server.Port());
    ASSERT_EQ(client.GetTop("known", 9).status, 200);
  }
  std::filesystem::resize_file(dir.Path() / "id-key", 0);
  try {
    ServerProcess again(kBinary, dir);
    FAIL() << "started with an empty key";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("is empty, but the store holds players"),
              std::string::npos)
        << error.what();
  }
  EXPECT_EQ(std::filesystem::file_size(dir.Path() / "id-key"), 0u);
}

}  // namespace
}  // namespace tessera::leaderboard::testing
