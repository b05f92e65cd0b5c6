// An in-process server on a free loopback port with its own certificate, id key and store
// (a SQLite file or a private redis-server), and a manual clock the test moves.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "app.hpp"
#include "https_client.hpp"
#include "redis_process.hpp"
#include "temp_dir.hpp"

namespace tessera::leaderboard::testing {

enum class Backend { Sqlite, Redis };

/// "Sqlite" or "Redis", for parameterised test names.
std::string BackendName(Backend backend);
inline void PrintTo(Backend backend, std::ostream* out) { *out << BackendName(backend); }

/// Wednesday 2024-01-03 12:00:00 UTC, in ms since the epoch.
inline constexpr int64_t kWednesdayNoon = 1'704'283'200'000;

class TestServer {
public:
  /// adjust: changes to the test defaults (no rate limits, two threads, the open score policy)
  /// before starting.
  explicit TestServer(Backend backend, std::function<void(Config&)> adjust = {});
  ~TestServer();

  ManualClock& Clock() { return clock_; }
  unsigned short Port() const { return port_; }
  const std::filesystem::path& Dir() const { return dir_.Path(); }
  std::filesystem::path CaFile() const { return dir_.Path() / "tls" / "cert.pem"; }
  const Config& Settings() const { return config_; }
  std::unique_ptr<HttpsClient> Client() const;
  /// The running server's store and replay checker.
  Store& GetStore() { return app_->GetStore(); }
  const ReplayChecker& Replays() const { return app_->Replays(); }
  std::string PublicId(const std::string& deviceId) const { return app_->PublicId(deviceId); }
  /// The redis-server of a Redis-backed server.
  RedisProcess* Redis() { return redis_ ? redis_.get() : nullptr; }

  /// Stops the redis-server under a running server, to see the server cope.
  void StopRedis() { redis_.reset(); }

  /// Starts the server again on the same files (and Redis) after Stop.
  void Start();
  /// Graceful shutdown; returns once the server has stopped.
  void Stop();

private:
  TempDir dir_;
  ManualClock clock_{kWednesdayNoon};
  std::unique_ptr<RedisProcess> redis_;
  Config config_;
  std::unique_ptr<App> app_;
  std::thread runner_;
  unsigned short port_ = 0;
};

}  // namespace tessera::leaderboard::testing
