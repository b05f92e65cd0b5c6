/*
 * Runs one event loop on a pool of threads, with a second pool for the handlers, and brings both
 * to an end in order. Construction sets up the listener, Run starts it and blocks until the loop
 * has no work left or is stopped, and Stop begins the shutdown that lets Run return. The signal
 * set and the shutdown timer share one strand, so shutdown steps never overlap.
 */
#include "server.hpp"

#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <thread>
#include <vector>

#include <boost/asio/post.hpp>

#include "log.hpp"

namespace tessera::leaderboard {

namespace net = boost::asio;
using boost::system::error_code;

namespace {

net::ip::tcp::endpoint EndpointOf(const ServerOptions& options) {
  error_code error;
  const auto address = net::ip::make_address(options.address, error);
  if (error) throw std::runtime_error("not an IP address to listen on: " + options.address);
  return {address, options.port};
}

}  // namespace

std::size_t DefaultMaxConnections(int workers) {
  // Descriptors kept for all but the connections: SQLite's files and its checkpoint connection,
  // the lock, standard streams, the event loop's own, and a key or certificate being read.
  constexpr rlim_t kReserved = 32;
  // Where the limit is unlimited, connections are still counted against a ceiling.
  constexpr rlim_t kCeiling = 1'000'000;
  rlimit limit{};
  const rlim_t soft = ::getrlimit(RLIMIT_NOFILE, &limit) != 0 ? 1024
                      : limit.rlim_cur == RLIM_INFINITY       ? kCeiling
                                                              : std::min(limit.rlim_cur, kCeiling);
  const rlim_t reserved = kReserved + static_cast<rlim_t>(std::max(0, workers));
  // With a soft limit of 1024 and 64 workers, 96 are reserved and 928 remain; a limit of 128 is
  // not above 192, so half of it, 64, is used.
  return static_cast<std::size_t>(soft > 2 * reserved ? soft - reserved : soft / 2);
}

Server::Server(const ServerOptions& options, net::ssl::context tls, Router router, Metrics* metrics)
    : options_(options),
      slots_(options_.maxConnections > 0 ? options_.maxConnections
                                         : DefaultMaxConnections(options_.workers),
             options_.maxConnectionsPerAddress),
      tls_(std::move(tls)),
      router_(std::move(router)),
      work_(static_cast<std::size_t>(std::max(1, options_.workers))),
      bodies_(options_.bodyMemoryBytes),
      sessions_{tls_, router_, options_.limits, registry_, work_, metrics, bodies_},
      control_(net::make_strand(io_)),
      signals_(control_),
      hardStop_(control_) {
  listener_ = std::make_unique<Listener>(io_, EndpointOf(options_), sessions_, slots_);
}

// Clears the callback that Stop may have left: it posts to the strand, which is destroyed before
// the registry, while sessions dropped with the loop can still reach the registry.
Server::~Server() { registry_.OnEmpty(nullptr); }

void Server::StopOnSignals() {
  signals_.add(SIGTERM);
  signals_.add(SIGINT);
  signals_.async_wait([this](error_code error, int signal) {
    if (error) return;
    LogEvent("signal", {{"signal", signal}});
    Stop();
  });
}

void Server::Run() {
  listener_->Start();
  LogEvent("listening", {{"address", options_.address},
                         {"port", Port()},
                         {"maxConnections", slots_.Total()},
                         {"maxConnectionsPerAddress", slots_.PerAddress()}});
  const int threads = options_.threads > 0
                          ? options_.threads
                          : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  // Counts from 1 because the calling thread runs the loop too.
  for (int i = 1; i < threads; ++i) pool.emplace_back([this] { io_.run(); });
  io_.run();
  for (auto& thread : pool) thread.join();
  // Waits for handlers still running after the loop has returned, while the members they use still
  // exist.
  work_.join();
  LogEvent("stopped");
}

void Server::Stop() {
  // Only the first call gets through, so a signal and a direct call cannot start two shutdowns.
  if (stopping_.exchange(true)) return;
  net::post(control_, [this] {
    error_code ignored;
    // A pending signal wait counts as work and would keep the loop from returning.
    signals_.cancel(ignored);
    listener_->Stop();
    // Requests in flight get their grace; whatever is left then is dropped with the loop.
    hardStop_.expires_after(options_.shutdownGrace);
    // A cancelled timer arrives with an error and leaves the loop to run out of work by itself.
    hardStop_.async_wait([this](error_code error) {
      if (!error) io_.stop();
    });
    // Set before the sessions are told to shut down, so the last one to go finds it. The cancel is
    // posted to the strand and so runs after the timer is armed.
    registry_.OnEmpty([this] { net::post(control_, [this] { hardStop_.cancel(); }); });
    registry_.ShutdownAll();
  });
}

}  // namespace tessera::leaderboard
