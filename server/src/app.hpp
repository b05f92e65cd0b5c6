// The whole server assembled from its settings: store, id key, TLS, rankings, endpoints and
// the listening socket. main() runs one; the tests run one in-process with a manual clock.
#pragma once

#include <memory>

#include "clock.hpp"
#include "config.hpp"
#include "handlers.hpp"
#include "metrics.hpp"
#include "metrics_listener.hpp"
#include "public_id.hpp"
#include "rankings.hpp"
#include "replay_check.hpp"
#include "server.hpp"
#include "store.hpp"
#include "ticket.hpp"
#include "web_routes.hpp"

namespace tessera::leaderboard {

class App {
public:
  /// Opens the store, reads or makes the id key and the certificate, and binds the port.
  /// Throws std::runtime_error (StoreError included) with a message for the operator.
  App(const Config& config, const Clock& clock);
  ~App();

  unsigned short Port() const { return server_->Port(); }
  /// The metrics' port; 0 without --metrics-listen.
  unsigned short MetricsPort() const { return metricsListener_ ? metricsListener_->Port() : 0; }
  void StopOnSignals() { server_->StopOnSignals(); }
  /// Serves until Stop (or a signal) and the requests in flight are done.
  void Run() { server_->Run(); }
  void Stop() { server_->Stop(); }

  Store& GetStore() { return *store_; }
  std::string PublicId(const std::string& deviceId) const { return hasher_.PublicId(deviceId); }
  const ReplayChecker& Replays() const { return replays_; }
  const TicketBook& Tickets() const { return tickets_; }

private:
  Router MakeRouter();

  /// Null without --metrics-listen: then nothing is counted at all.
  std::unique_ptr<Metrics> metrics_;
  std::unique_ptr<Store> store_;
  IdHasher hasher_;
  TicketBook tickets_;
  Rankings rankings_;
  ReplayChecker replays_;
  Handlers handlers_;
  WebRoutes web_;
  std::unique_ptr<Server> server_;
  std::unique_ptr<MetricsListener> metricsListener_;
};

}  // namespace tessera::leaderboard
