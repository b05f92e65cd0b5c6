// One client connection: TLS handshake, then HTTP/1.1 requests read with header and body
// time-outs and a body size limit, each answered through the router, kept alive until the
// client or a shutdown ends it.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include "connection_slots.hpp"
#include "metrics.hpp"
#include "router.hpp"

namespace tessera::leaderboard {

/// Time and size limits of a connection.
struct SessionLimits {
  std::chrono::milliseconds handshakeTimeout{10'000};
  /// From the end of the previous reply (or the handshake) to the end of the request header.
  std::chrono::milliseconds headerTimeout{10'000};
  /// From the end of the header to the end of the body.
  std::chrono::milliseconds bodyTimeout{10'000};
  std::chrono::milliseconds writeTimeout{10'000};
  /// For a route that sets no limit of its own.
  std::size_t maxBodyBytes = 4096;
  std::size_t maxHeaderBytes = 8192;
};

using RequestParser = boost::beast::http::request_parser<boost::beast::http::string_body>;

/// Readies a parser for a request's header: which route the body is for is known only after the
/// header, so the body may be as large as the largest any route takes until then. Returns that
/// limit.
std::size_t LimitBeforeHeader(RequestParser& parser, const Router& router,
                              const SessionLimits& limits);

/// What the header names, and the body it allows.
struct RequestRoute {
  std::string method;
  std::string path;
  std::size_t bodyLimit = 0;
  /// The header announces a body past the route's limit: answer 413 without reading it.
  bool announcedTooLarge = false;
};

/// Sets the parser's body limit to the route's own once its header is read.
RequestRoute LimitByRoute(RequestParser& parser, const Router& router, const SessionLimits& limits);

/// The memory every body still being read may hold together: a request takes its announced
/// length (or its route's limit, for a body of unknown length) before its body is read, and gives
/// it back when the request is done. Past the cap a request is refused before its body comes.
class BodyBudget {
public:
  /// capBytes: 0 for no cap.
  explicit BodyBudget(std::size_t capBytes) : cap_(capBytes) {}
  bool Take(std::size_t bytes);
  void Give(std::size_t bytes) { held_.fetch_sub(bytes, std::memory_order_relaxed); }
  std::size_t Held() const { return held_.load(std::memory_order_relaxed); }

private:
  std::size_t cap_;
  std::atomic<std::size_t> held_{0};
};

class HttpSession;

/// The open sessions, so that a shutdown can reach them; safe from any thread.
class SessionRegistry {
public:
  void Add(HttpSession* session, std::weak_ptr<HttpSession> handle);
  void Remove(HttpSession* session);
  /// Asks every open session to finish its request and close.
  void ShutdownAll();
  /// Called (on some session's thread) whenever the last session is gone.
  void OnEmpty(std::function<void()> callback);

private:
  std::mutex mutex_;
  std::unordered_map<HttpSession*, std::weak_ptr<HttpSession>> sessions_;
  std::function<void()> onEmpty_;
};

/// What every session of a server shares; all of it outlives the sessions.
struct SessionContext {
  boost::asio::ssl::context& tls;
  const Router& router;
  const SessionLimits& limits;
  SessionRegistry& registry;
  /// Where handlers run: they may wait on the store, which must not hold up the I/O threads.
  boost::asio::thread_pool& work;
  /// Where each reply is counted; null when the server keeps no metrics.
  Metrics* metrics = nullptr;
  BodyBudget& bodies;
};

class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
  /// Starts serving the accepted socket; the session keeps itself alive until it closes, and
  /// gives its slot back then.
  static void Start(boost::asio::ip::tcp::socket socket, const SessionContext& context,
                    ConnectionSlots::Slot slot);

  HttpSession(boost::asio::ip::tcp::socket socket, const SessionContext& context,
              ConnectionSlots::Slot slot);
  ~HttpSession();

  /// Lets the request in progress finish and closes; an idle connection closes at once.
  void BeginShutdown();

private:
  using Clock = std::chrono::steady_clock;
  using Request = boost::beast::http::request<boost::beast::http::string_body>;
  using Response = boost::beast::http::response<boost::beast::http::string_body>;
  enum class Phase { Handshake, AwaitingHeader, ReadingBody, Handling, Writing, Closing };

  void Run();
  void OnHandshake(boost::system::error_code error);
  void ReadHeader();
  void OnHeader(boost::system::error_code error);
  void ReadBody();
  void OnBody(boost::system::error_code error);
  void Handle();
  void RespondToReadError(boost::system::error_code error);
  /// Why the request is not worth its body (its address past its rate, the server's body memory
  /// taken): a reply sent before the body is read; none to go on.
  std::optional<HttpReply> RefusalBeforeBody();
  void GiveBodyBack();
  void Respond(const HttpReply& reply, bool keepAlive);
  void OnWrite(boost::system::error_code error, bool keepAlive);
  /// graceful: end TLS with close_notify, then read and drop what the client still sends until it
  /// closes (briefly), so that a client still sending a refused body reads the reply instead of
  /// having its upload reset; else just close.
  void Close(bool graceful = false);
  void Drain();
  void CloseSocket();
  void ArmDeadline(std::chrono::milliseconds timeout);
  bool GotPartOfRequest() const;

  // Given back last, once the socket is closed.
  ConnectionSlots::Slot slot_;
  boost::beast::ssl_stream<boost::beast::tcp_stream> stream_;
  boost::beast::flat_buffer buffer_;
  /// Where Drain drops what a closing client still sends, and how much it has dropped.
  std::array<char, 16384> drained_{};
  std::size_t drainedBytes_ = 0;
  std::optional<RequestParser> parser_;
  std::shared_ptr<Response> response_;
  boost::asio::steady_timer deadline_;
  const SessionContext& context_;
  const SessionLimits& limits_;
  std::string remoteAddress_;
  std::string method_;  ///< of the request being served; empty before its header is read
  std::string path_;
  /// The body limit of the request being read: its route's.
  std::size_t bodyLimit_ = 0;
  /// What this request holds of the server's body budget.
  std::size_t bodyHeld_ = 0;
  Clock::time_point requestStart_;
  Phase phase_ = Phase::Handshake;
  bool timedOut_ = false;
  bool stopping_ = false;
};

}  // namespace tessera::leaderboard
