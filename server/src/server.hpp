// The running server: the I/O threads, the listener, signals and the graceful shutdown.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>

#include "http_session.hpp"
#include "listener.hpp"
#include "router.hpp"

namespace tessera::leaderboard {

struct ServerOptions {
  /// IP address to listen on; usually 127.0.0.1.
  std::string address = "127.0.0.1";
  /// TCP port; 0 picks a free one (see Server::Port).
  unsigned short port = 444;
  /// I/O threads; 0 for one per core.
  int threads = 0;
  /// Threads that run the handlers, which wait on the store; usually 64.
  int workers = 64;
  SessionLimits limits;
  /// Open connections at most; 0 for what the descriptor limit leaves (see
  /// DefaultMaxConnections). Past it the server stops accepting until one closes.
  std::size_t maxConnections = 0;
  /// Open connections from one IP address at most, 0 for no cap of its own; usually 200, the
  /// requests an address may make at once. Past it a new connection is closed at once.
  std::size_t maxConnectionsPerAddress = 200;
  /// Memory every body still being read may hold together; 0 for no cap. Past it a request is
  /// answered 503 before its body is read.
  std::size_t bodyMemoryBytes = 256u << 20;
  /// How long a shutdown waits for requests in flight before it drops them.
  std::chrono::milliseconds shutdownGrace{10'000};
};

/// The connections the descriptor limit (RLIMIT_NOFILE) leaves room for, once the store, the
/// logs, the key and certificate files and, with Redis, a store connection per worker have theirs.
std::size_t DefaultMaxConnections(int workers);

class Server {
public:
  /// Binds the port; throws std::runtime_error with a clear message when it cannot. metrics:
  /// where every reply is counted, null for none.
  Server(const ServerOptions& options, boost::asio::ssl::context tls, Router router,
         Metrics* metrics = nullptr);
  ~Server();

  unsigned short Port() const { return listener_->Port(); }
  std::size_t OpenConnections() const { return slots_.Open(); }

  /// Makes SIGTERM and SIGINT start a graceful shutdown.
  void StopOnSignals();

  /// Serves on the calling thread and options.threads - 1 more; returns after a shutdown.
  void Run();

  /// Stops accepting, lets requests in flight finish, then makes Run return. Any thread.
  void Stop();

private:
  ServerOptions options_;
  // Declared before the loop: sessions still queued in it are destroyed with it, and they
  // reach these on their way out.
  SessionRegistry registry_;
  ConnectionSlots slots_;
  boost::asio::ssl::context tls_;
  Router router_;
  boost::asio::io_context io_;
  // Declared after the loop, so its threads are joined before the loop they post to goes.
  boost::asio::thread_pool work_;
  BodyBudget bodies_;
  SessionContext sessions_;
  std::unique_ptr<Listener> listener_;
  boost::asio::strand<boost::asio::io_context::executor_type> control_;
  boost::asio::signal_set signals_;
  boost::asio::steady_timer hardStop_;
  std::atomic<bool> stopping_{false};
};

}  // namespace tessera::leaderboard
