// The real server binary under a lowered descriptor limit, held by idle connections: it neither
// spins nor floods its log, and serves a new client once a connection closes.
#include <gtest/gtest.h>

#include <csignal>
#include <thread>
#include <vector>

#include "https_client.hpp"
#include "server_process.hpp"
#include "temp_dir.hpp"

namespace tessera::leaderboard::testing {
namespace {

using namespace std::chrono_literals;

const std::string kBinary = TESSERA_LEADERBOARD_BINARY;

std::vector<IdleConnection> HoldIdle(unsigned short port, int count) {
  std::vector<IdleConnection> idle;
  for (int i = 0; i < count; ++i) idle.emplace_back(port);
  return idle;
}

// A cap set above what the descriptors allow: accepts fail for want of a descriptor.
TEST(DescriptorLimit, OutOfDescriptorsTheServerWaitsQuietlyAndServesOnceOneFrees) {
  TempDir dir;
  ServerProcess server(kBinary, dir, {"--max-connections", "1000", "--workers", "4"}, 64);
  const std::size_t linesBefore = server.LogLines();
  auto idle = HoldIdle(server.Port(), 100);
  // The first accept that fails for want of a descriptor, then two seconds more of them: without
  // a pause between failed accepts those are hundreds of thousands of lines (a busy machine only
  // makes them fewer).
  ASSERT_TRUE(server.WaitForLog("Too many open files")) << server.Log();
  std::this_thread::sleep_for(2s);
  EXPECT_LT(server.LogLines() - linesBefore, 20u) << server.Log().substr(0, 4000);
  idle.clear();
  HttpsClient client(dir.Path() / "tls" / "cert.pem", server.Port());
  EXPECT_EQ(client.GetTop("after-the-crowd", 3).status, 200);
  server.Kill(SIGTERM);
  EXPECT_NE(server.Log().find("(repeated "), std::string::npos) << server.Log();
}

// The default cap leaves the server the descriptors it needs: past it connections wait, and no
// accept fails.
TEST(DescriptorLimit, DefaultCapKeepsAcceptsWithinTheDescriptors) {
  TempDir dir;
  ServerProcess server(kBinary, dir, {"--workers", "4"}, 128);
  auto idle = HoldIdle(server.Port(), 150);
  std::this_thread::sleep_for(1s);
  EXPECT_EQ(server.Log().find("\"where\":\"accept\""), std::string::npos) << server.Log();
  idle.clear();
  HttpsClient client(dir.Path() / "tls" / "cert.pem", server.Port());
  EXPECT_EQ(client.GetTop("within-the-cap", 3).status, 200);
}

}  // namespace
}  // namespace tessera::leaderboard::testing
