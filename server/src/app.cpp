/*
 * Builds the whole server from its configuration: opens the store, derives the id hasher and
 * tickets from the key file, and hands these to the request handlers and the web pages, whose
 * routes end up in one router owned by the server. Metrics are optional, and a null pointer stands
 * for their absence all the way through. Failures such as a malformed Redis address surface as
 * exceptions from the constructor.
 */
#include "app.hpp"

#include "log.hpp"
#include "redis_store.hpp"
#include "sqlite_store.hpp"
#include "timed_store.hpp"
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

// Without metrics the store is returned unwrapped, so calls to it go through no timing layer.
std::unique_ptr<Store> Timed(std::unique_ptr<Store> store, Metrics* metrics) {
  if (!metrics) return store;
  return std::make_unique<TimedStore>(std::move(store), *metrics);
}

// A self-signed directory wins over named files. Without one, the configuration must hold both
// certificate and key, as they are dereferenced unchecked.
TlsFiles TlsFilesOf(const Config& config) {
  if (config.selfSignedDir) return EnsureSelfSigned(*config.selfSignedDir);
  return {*config.certificate, *config.key};
}

}  // namespace

// Later members use earlier ones, and C++ initialises in declaration order whatever this list
// says, so the class must declare them in this same order.
App::App(const Config& config, const Clock& clock)
    : metrics_(config.metricsListen ? std::make_unique<Metrics>() : nullptr),
      store_(Timed(OpenStore(config, clock), metrics_.get())),
      hasher_(LoadOrCreateKey(config.idKeyFile, store_->HoldsPlayers())),
      tickets_(hasher_.DerivedKey("tickets")),
      rankings_(*store_, clock, hasher_, config.rankings),
      replays_(ShippedBoardRules(), config.pace),
      handlers_(rankings_, replays_, config.scores, config.limits, clock, tickets_, config.tickets,
                metrics_.get()),
      web_(rankings_, *store_, replays_.Rules(), config.limits, metrics_.get()),
      server_(std::make_unique<Server>(config.server, MakeServerContext(TlsFilesOf(config)),
                                       MakeRouter(), metrics_.get())) {
  if (metrics_) {
    // The callback reads server_, so it is registered once the server exists, and before the
    // listener that serves the metrics is created.
    metrics_->CountConnectionsWith([this] { return server_->OpenConnections(); });
    metricsListener_ = std::make_unique<MetricsListener>(config.metricsListen->address,
                                                         config.metricsListen->port, *metrics_);
  }
  LogEvent("scores", {{"policy", PolicyName(config.scores)},
                      {"minMoveTenths", config.pace.moveTenths},
                      {"minMeanMoveTenths", config.pace.meanMoveTenths}});
}

App::~App() = default;

// Runs while the constructor is still initialising server_, so it may touch only members built
// before it: handlers_, web_ and metrics_. Paths are labelled last so that they include the web
// pages.
Router App::MakeRouter() {
  Router router = handlers_.MakeRouter();
  web_.AddTo(router);
  if (metrics_) metrics_->LabelRoutes(router.Paths());
  return router;
}

}  // namespace tessera::leaderboard
