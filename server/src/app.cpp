#include "app.hpp"

#include "log.hpp"
#include "redis_store.hpp"
#include "sqlite_store.hpp"
#include "tls.hpp"

namespace tessera::leaderboard {

namespace {

std::unique_ptr<Store> OpenStore(const Config& config, const Clock& clock) {
  if (config.redisUrl) {
    const auto address = ParseRedisUrl(*config.redisUrl);
    if (!address)
      throw std::runtime_error("--redis takes redis://[[user]:password@]host[:port][/db]");
    LogEvent("store", {{"kind", "redis"}, {"host", address->host}, {"port", address->port}});
    return std::make_unique<RedisStore>(*address);
  }
  auto store = std::make_unique<SqliteStore>(config.database);
  store->Warm(PeriodsAt(clock.NowMillis()));
  LogEvent("store", {{"kind", "sqlite"}, {"file", config.database.string()}});
  return store;
}

TlsFiles TlsFilesOf(const Config& config) {
  if (config.selfSignedDir) return EnsureSelfSigned(*config.selfSignedDir);
  return {*config.certificate, *config.key};
}

}  // namespace

App::App(const Config& config, const Clock& clock)
    : store_(OpenStore(config, clock)),
      hasher_(LoadOrCreateKey(config.idKeyFile, store_->HoldsPlayers())),
      tickets_(hasher_.DerivedKey("tickets")),
      rankings_(*store_, clock, hasher_, config.rankings),
      replays_(ShippedBoardRules(), config.pace),
      handlers_(rankings_, replays_, config.scores, config.limits, clock, tickets_, config.tickets),
      server_(std::make_unique<Server>(config.server, MakeServerContext(TlsFilesOf(config)),
                                       handlers_.MakeRouter())) {
  LogEvent("scores", {{"policy", PolicyName(config.scores)},
                      {"minMoveTenths", config.pace.moveTenths},
                      {"minMeanMoveTenths", config.pace.meanMoveTenths}});
}

App::~App() = default;

}  // namespace tessera::leaderboard
