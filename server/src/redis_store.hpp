// The scaled-out back end: sorted sets per window and period in Redis, a hash of names, and
// nothing kept on the server node, so any number of nodes can share one Redis.
#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "store.hpp"

struct redisContext;

namespace tessera::leaderboard {

/// Where a Redis server is: parsed from redis://[[user]:password@]host[:port][/db].
struct RedisAddress {
  std::string host = "127.0.0.1";
  int port = 6379;
  std::string user;
  std::string password;
  int database = 0;
};

/// Parses a redis:// URL; std::nullopt when it is not one.
std::optional<RedisAddress> ParseRedisUrl(const std::string& url);

class RedisStore final : public Store {
public:
  /// Connects once to check the address; throws StoreError when Redis does not answer. Every
  /// key shares the hash tag of the prefix, so in a Redis Cluster the board sits in one slot and
  /// the report script may touch all its keys.
  explicit RedisStore(RedisAddress address, std::string keyPrefix = "tessera:{lb}:");
  ~RedisStore() override;
  RedisStore(const RedisStore&) = delete;
  RedisStore& operator=(const RedisStore&) = delete;

  ReportResult Record(const Report& report) override;
  std::vector<StoredEntry> Top(const Period& period, int count) override;
  bool Rename(const std::string& publicId, const std::string& name) override;
  std::optional<KeptReplay> Kept(const std::string& publicId) override;
  bool Hide(const std::string& publicId, bool hidden) override;
  bool Healthy() override;
  bool HoldsPlayers() override;

  class Connection;

private:
  std::unique_ptr<Connection> Acquire();
  void Release(std::unique_ptr<Connection> connection);
  std::string ScoresKey(const Period& period) const;
  std::string TimesKey(const Period& period) const;
  std::string NamesKey() const;
  std::string ReplaysKey() const;
  std::string ReplayScoresKey() const;
  std::string GamesKey() const;
  std::string TicketsKey() const;
  std::string HiddenKey() const;
  template <typename Work>
  auto WithConnection(Work&& work);

  RedisAddress address_;
  std::string prefix_;
  std::string recordSha_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Connection>> idle_;
};

}  // namespace tessera::leaderboard
