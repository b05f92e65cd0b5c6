/*
 * Hosts the server's App inside the test process, on a thread of its own. The constructor fills a
 * test configuration, lets the caller adjust it and starts the App; Stop and Start can then
 * alternate on the same folder, store and clock.
 */
#include "test_server.hpp"

namespace tessera::leaderboard::testing {

std::string BackendName(Backend backend) { return backend == Backend::Sqlite ? "Sqlite" : "Redis"; }

TestServer::TestServer(Backend backend, std::function<void(Config&)> adjust) {
  if (backend == Backend::Redis) redis_ = std::make_unique<RedisProcess>();
  config_.server.port = 0;
  config_.server.threads = 2;
  config_.selfSignedDir = dir_.Path() / "tls";
  config_.database = dir_.Path() / "leaderboard.db";
  config_.idKeyFile = dir_.Path() / "id-key";
  config_.limits.devicePerMinute = 0;
  config_.limits.addressPerMinute = 0;
  // The rankings' own suites report bare numbers, as a client without replays does; the replay
  // suites choose the policy they test.
  config_.scores = ScorePolicy::Open;
  if (redis_) config_.redisUrl = redis_->Url();
  // Runs after the defaults, so the caller's changes win.
  if (adjust) adjust(config_);
  Start();
}

TestServer::~TestServer() { Stop(); }

void TestServer::Start() {
  app_ = std::make_unique<App>(config_, clock_);
  // Read after each start, since port 0 can give a different port.
  port_ = app_->Port();
  runner_ = std::thread([this] { app_->Run(); });
}

void TestServer::Stop() {
  if (!app_) return;
  app_->Stop();
  // The thread is still inside app_->Run() until joined, so app_ is released afterwards.
  runner_.join();
  app_.reset();
}

std::unique_ptr<HttpsClient> TestServer::Client() const {
  return std::make_unique<HttpsClient>(CaFile(), port_);
}

}  // namespace tessera::leaderboard::testing
