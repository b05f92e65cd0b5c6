/*
 * Serves one TLS connection as a chain of asynchronous steps: handshake, header, body, handler,
 * reply, then back to the next header or on to closing. Each pending step holds a shared pointer
 * to the session, so the session lives as long as something is outstanding and is destroyed when
 * the last step returns without starting another. Handlers run on a separate pool and the reply is
 * brought back to the stream's executor, where the session's state is kept. The body budget and
 * the registry are shared between sessions, are used from several threads, and are released at the
 * latest in the destructor.
 */
#include "http_session.hpp"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include "log.hpp"

namespace tessera::leaderboard {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using boost::system::error_code;

namespace {

constexpr std::chrono::seconds kCloseTimeout{2};
// What a closing connection reads and drops at most: a little more than the largest body a route
// takes, so that a client sending one too large still reads its 413.
constexpr std::size_t kMaxDrainedBytes = 4u << 20;

// Without a '?' find returns npos and the whole target is the path; "/a?b=1" gives "/a".
std::string PathOf(std::string_view target) {
  return std::string(target.substr(0, target.find('?')));
}

// "/a?b=1" gives "b=1"; "/a" and "/a?" both give an empty query.
std::string QueryOf(std::string_view target) {
  const std::size_t mark = target.find('?');
  return mark == std::string_view::npos ? std::string() : std::string(target.substr(mark + 1));
}

// Every reply, JSON or page, forbids what the page never needs: scripts, styles and requests
// from anywhere but this server, inline code, framing, and guessing a type from the content.
constexpr std::string_view kContentSecurityPolicy =
    "default-src 'self'; script-src 'self'; style-src 'self'; img-src 'self'; "
    "connect-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";

}  // namespace

std::size_t LimitBeforeHeader(RequestParser& parser, const Router& router,
                              const SessionLimits& limits) {
  parser.header_limit(static_cast<std::uint32_t>(limits.maxHeaderBytes));
  const std::size_t limit = router.LargestBodyLimit(limits.maxBodyBytes);
  parser.body_limit(limit);
  // The session keeps this value so that a 413 raised while the header is still being read can
  // name a limit.
  return limit;
}

// g++ 12 takes boost::optional's storage for uninitialised once content_length() is inlined here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
RequestRoute LimitByRoute(RequestParser& parser, const Router& router,
                          const SessionLimits& limits) {
  RequestRoute route;
  route.method = std::string(parser.get().method_string());
  route.path = PathOf(parser.get().target());
  route.bodyLimit = router.BodyLimit(route.method, route.path, limits.maxBodyBytes);
  // A chunked body announces no length and counts as 0 here; it passes, and the parser limit set
  // below stops it while it is being read.
  if (parser.content_length().value_or(0) > route.bodyLimit) {
    route.announcedTooLarge = true;
    return route;
  }
  parser.body_limit(route.bodyLimit);
  return route;
}
#pragma GCC diagnostic pop

// Adds to the total only if it stays within the cap: with a cap of 1000 and 900 held, taking 200
// fails and changes nothing. A failed exchange reloads held, so the cap is tested again against
// the new total. Relaxed order is enough because the counter guards no other data. Without a cap
// the bytes are still counted, so Give stays balanced.
bool BodyBudget::Take(std::size_t bytes) {
  std::size_t held = held_.load(std::memory_order_relaxed);
  do {
    if (cap_ != 0 && held + bytes > cap_) return false;
  } while (!held_.compare_exchange_weak(held, held + bytes, std::memory_order_relaxed));
  return true;
}

void SessionRegistry::Add(HttpSession* session, std::weak_ptr<HttpSession> handle) {
  std::lock_guard lock(mutex_);
  sessions_.emplace(session, std::move(handle));
}

// The callback is copied under the lock but called after it is released, so it may use the
// registry itself without deadlocking.
void SessionRegistry::Remove(HttpSession* session) {
  std::function<void()> callback;
  {
    std::lock_guard lock(mutex_);
    sessions_.erase(session);
    if (sessions_.empty()) callback = onEmpty_;
  }
  if (callback) callback();
}

void SessionRegistry::ShutdownAll() {
  // These strong references must be dropped outside the lock. If one turned out to be a session's
  // last, its destructor would call Remove, which takes the same mutex.
  std::vector<std::shared_ptr<HttpSession>> open;
  {
    std::lock_guard lock(mutex_);
    for (auto& [raw, handle] : sessions_) {
      // lock() gives null for a session that is already being destroyed but has not yet reached
      // Remove.
      if (auto session = handle.lock()) open.push_back(std::move(session));
    }
  }
  for (auto& session : open) session->BeginShutdown();
}

// If no session is open the callback runs at once on the caller's thread, so a shutdown that finds
// the server idle does not wait for a Remove that never comes.
void SessionRegistry::OnEmpty(std::function<void()> callback) {
  bool empty = false;
  {
    std::lock_guard lock(mutex_);
    onEmpty_ = callback;
    empty = sessions_.empty();
  }
  if (empty && callback) callback();
}

void HttpSession::Start(net::ip::tcp::socket socket, const SessionContext& context,
                        ConnectionSlots::Slot slot) {
  // Registration has to wait until make_shared has returned, as no weak handle exists inside the
  // constructor. It comes before Run so that a shutdown can reach the session from its first step.
  auto session = std::make_shared<HttpSession>(std::move(socket), context, std::move(slot));
  context.registry.Add(session.get(), session);
  session->Run();
}

HttpSession::HttpSession(net::ip::tcp::socket socket, const SessionContext& context,
                         ConnectionSlots::Slot slot)
    : slot_(std::move(slot)),
      stream_(std::move(socket), context.tls),
      deadline_(stream_.get_executor()),
      context_(context),
      limits_(context.limits) {
  error_code ignored;
  // The address is read once, up front. If the client has already gone the call fails and the
  // address stays empty, which is then what the router's admission is asked about.
  const auto peer = beast::get_lowest_layer(stream_).socket().remote_endpoint(ignored);
  remoteAddress_ = ignored ? "" : peer.address().to_string();
}

// Remove may run the registry's empty callback, and at that moment this session's stream and slot
// still exist: members are destroyed after this body.
HttpSession::~HttpSession() {
  GiveBodyBack();
  context_.registry.Remove(this);
}

// Zeroing bodyHeld_ makes a second call harmless; giving the same bytes back twice would wrap the
// shared unsigned total.
void HttpSession::GiveBodyBack() {
  context_.bodies.Give(bodyHeld_);
  bodyHeld_ = 0;
}

// g++ 12 takes boost::optional's storage for uninitialised once content_length() is inlined here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
std::optional<HttpReply> HttpSession::RefusalBeforeBody() {
  if (!context_.router.Admits(path_, remoteAddress_)) {
    return ErrorReply(429, ResultCode::TooManyRequests, "Too many requests; slow down.");
  }
  // A request without a Content-Length is charged its route's whole limit, the most its body could
  // come to.
  const std::size_t body = parser_->content_length().value_or(bodyLimit_);
  if (body == 0) return std::nullopt;
  if (!context_.bodies.Take(body)) {
    return ErrorReply(503, ResultCode::Unavailable, "The server is busy; try later.");
  }
  bodyHeld_ = body;
  // A body is read in pieces as large as it is, up to 64 KiB, rather than the 512 bytes an empty
  // buffer would ask for.
  buffer_.reserve(std::min<std::size_t>(body, 64 * 1024));
  return std::nullopt;
}
#pragma GCC diagnostic pop

void HttpSession::Run() {
  net::dispatch(stream_.get_executor(), [self = shared_from_this()] {
    beast::get_lowest_layer(self->stream_).expires_after(self->limits_.handshakeTimeout);
    self->stream_.async_handshake(net::ssl::stream_base::server,
                                  beast::bind_front_handler(&HttpSession::OnHandshake, self));
  });
}

// May be called from another thread, so the work is posted to the stream's executor, where phase_
// and stopping_ are used. Cancelling an idle read makes OnHeader fail and close the session. In
// other phases the flag is picked up later, when the reply is sent or the next header would be
// read.
void HttpSession::BeginShutdown() {
  net::post(stream_.get_executor(), [self = shared_from_this()] {
    self->stopping_ = true;
    if (self->phase_ == Phase::AwaitingHeader && !self->GotPartOfRequest()) {
      beast::get_lowest_layer(self->stream_).socket().cancel();
    }
  });
}

bool HttpSession::GotPartOfRequest() const {
  // The buffer can hold bytes the parser has not consumed, and the parser can have consumed bytes
  // that have left the buffer, so both are asked.
  return buffer_.size() > 0 || (parser_ && parser_->got_some());
}

// Reads use this timer instead of the stream's own, because a tcp_stream that times out closes its
// socket and no 408 could be sent. Cancelling only aborts the read, and timedOut_ tells that abort
// apart from one caused by a shutdown.
void HttpSession::ArmDeadline(std::chrono::milliseconds timeout) {
  deadline_.expires_after(timeout);
  deadline_.async_wait([self = shared_from_this()](error_code error) {
    if (error) return;
    self->timedOut_ = true;
    beast::get_lowest_layer(self->stream_).socket().cancel();
  });
}

void HttpSession::OnHandshake(error_code error) {
  // The stream's timer would otherwise keep running into the reads that follow.
  beast::get_lowest_layer(stream_).expires_never();
  // Nothing else is pending here, so returning drops the last reference and destroys the session.
  if (error) return;
  ReadHeader();
}

// Begins each request on the connection. The previous request's share of the budget is returned
// first. buffer_ is left alone because it may already hold the start of the next request.
void HttpSession::ReadHeader() {
  GiveBodyBack();
  if (stopping_) return Close();
  phase_ = Phase::AwaitingHeader;
  method_.clear();
  path_.clear();
  // A Beast parser reads a single message, so each request needs a fresh one.
  parser_.emplace();
  bodyLimit_ = LimitBeforeHeader(*parser_, context_.router, limits_);
  requestStart_ = Clock::now();
  ArmDeadline(limits_.headerTimeout);
  http::async_read_header(
      stream_, buffer_, *parser_,
      beast::bind_front_handler(
          [](std::shared_ptr<HttpSession> self, error_code e, std::size_t) { self->OnHeader(e); },
          shared_from_this()));
}

void HttpSession::OnHeader(error_code error) {
  deadline_.cancel();
  if (error) return RespondToReadError(error);
  // Restarted here so that the time a kept connection sat idle is not counted; the value set in
  // ReadHeader serves requests whose header fails.
  requestStart_ = Clock::now();
  RequestRoute route = LimitByRoute(*parser_, context_.router, limits_);
  method_ = std::move(route.method);
  path_ = std::move(route.path);
  bodyLimit_ = route.bodyLimit;
  // bodyLimit_ must be set by now, since the 413 text is built from it: 4096 reads as 4 KiB.
  if (route.announcedTooLarge) return RespondToReadError(http::error::body_limit);
  // The unread body would be taken for the next request, so the connection cannot be kept.
  if (auto refused = RefusalBeforeBody()) return Respond(*refused, false);
  if (parser_->is_done()) return Handle();
  phase_ = Phase::ReadingBody;
  // Such a client waits for this interim reply before sending its body, so it goes out only after
  // the refusals above. The lambda holds go_on because the message must outlive the write.
  if (beast::iequals(parser_->get()[http::field::expect], "100-continue")) {
    auto go_on = std::make_shared<http::response<http::empty_body>>(http::status::continue_, 11);
    http::async_write(stream_, *go_on,
                      [self = shared_from_this(), go_on](error_code e, std::size_t) {
                        if (e) return self->Close();
                        self->ReadBody();
                      });
    return;
  }
  ReadBody();
}

void HttpSession::ReadBody() {
  ArmDeadline(limits_.bodyTimeout);
  http::async_read(stream_, buffer_, *parser_,
                   beast::bind_front_handler([](std::shared_ptr<HttpSession> self, error_code e,
                                                std::size_t) { self->OnBody(e); },
                                             shared_from_this()));
}

void HttpSession::OnBody(error_code error) {
  deadline_.cancel();
  if (error) return RespondToReadError(error);
  Handle();
}

// Errors while reading: a time-out, an oversized or malformed request is answered and the
// connection closed; a client that went away, or an idle connection, is just closed.
void HttpSession::RespondToReadError(error_code error) {
  const bool partial = GotPartOfRequest() || phase_ == Phase::ReadingBody;
  if (timedOut_) {
    if (!partial) return Close();
    return Respond(ErrorReply(408, ResultCode::Timeout, "The request took too long."), false);
  }
  if (error == http::error::body_limit) {
    return Respond(
        ErrorReply(413, ResultCode::TooLarge,
                   "The body is larger than " + std::to_string(bodyLimit_ / 1024) + " KiB."),
        false);
  }
  if (error == http::error::header_limit) {
    return Respond(ErrorReply(431, ResultCode::TooLarge, "The header is too large."), false);
  }
  // Comparing categories catches all of Beast's HTTP parse errors at once. The two excluded codes
  // belong to the same category but mean that the client stopped sending.
  if (error.category() == http::make_error_code(http::error::bad_target).category() &&
      error != http::error::end_of_stream && error != http::error::partial_message) {
    return Respond(ErrorReply(400, ResultCode::BadRequest, "The request is malformed."), false);
  }
  Close();
}

void HttpSession::Handle() {
  phase_ = Phase::Handling;
  Request& request = parser_->get();
  HttpRequest plain;
  plain.method = method_;
  plain.path = path_;
  plain.query = QueryOf(request.target());
  plain.contentType = std::string(request[http::field::content_type]);
  // Moving the body leaves the header fields intact, so keep_alive can still be read below.
  plain.body = std::move(request.body());
  plain.remoteAddress = remoteAddress_;
  const bool keepAlive = request.keep_alive();
  // The worker gets its own copy of the request and leaves the session's changing state alone.
  // stopping_ is read only after the dispatch back to the stream's executor.
  net::post(context_.work, [self = shared_from_this(), plain = std::move(plain), keepAlive] {
    HttpReply reply = self->context_.router.Dispatch(plain);
    net::dispatch(self->stream_.get_executor(), [self, reply = std::move(reply), keepAlive] {
      self->Respond(reply, keepAlive && !self->stopping_);
    });
  });
}

void HttpSession::Respond(const HttpReply& reply, bool keepAlive) {
  phase_ = Phase::Writing;
  // Held in a member because the asynchronous write refers to it until OnWrite.
  response_ = std::make_shared<Response>(static_cast<http::status>(reply.status), 11);
  response_->set(http::field::content_type, reply.contentType);
  response_->set(http::field::cache_control, "no-store");
  response_->set("Content-Security-Policy", kContentSecurityPolicy);
  response_->set("X-Content-Type-Options", "nosniff");
  response_->set("Referrer-Policy", "no-referrer");
  response_->set(http::field::x_frame_options, "DENY");
  if (!reply.allow.empty()) response_->set(http::field::allow, reply.allow);
  response_->body() = reply.body;
  response_->keep_alive(keepAlive);
  // Derives Content-Length from the body, so it must follow the line that sets it.
  response_->prepare_payload();
  beast::get_lowest_layer(stream_).expires_after(limits_.writeTimeout);
  http::async_write(stream_, *response_,
                    [self = shared_from_this(), keepAlive](error_code e, std::size_t) {
                      self->OnWrite(e, keepAlive);
                    });
}

void HttpSession::OnWrite(error_code error, bool keepAlive) {
  beast::get_lowest_layer(stream_).expires_never();
  const auto micros =
      std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - requestStart_).count();
  const unsigned status = response_->result_int();
  LogRequest(method_.empty() ? "-" : method_, path_.empty() ? "-" : path_, status, micros);
  if (context_.metrics) context_.metrics->Request(path_, status, micros);
  response_.reset();
  // After an error reply the client may still be sending; a TLS close lets it read the reply
  // before the connection goes.
  if (error || !keepAlive) return Close(!error && status >= 400);
  timedOut_ = false;
  ReadHeader();
}

void HttpSession::Close(bool graceful) {
  if (phase_ == Phase::Closing) return;
  phase_ = Phase::Closing;
  deadline_.cancel();
  if (!graceful) return CloseSocket();
  // Set once for the TLS shutdown and all of the draining together; Drain does not renew it, so a
  // client that trickles data cannot hold the connection longer.
  beast::get_lowest_layer(stream_).expires_after(kCloseTimeout);
  stream_.async_shutdown([self = shared_from_this()](error_code) { self->Drain(); });
}

// The client may still be sending (a body refused from its header): reading what comes, up to a
// bound and for kCloseTimeout at most, keeps the connection from being reset under the reply.
void HttpSession::Drain() {
  auto& tcp = beast::get_lowest_layer(stream_);
  error_code ignored;
  tcp.socket().shutdown(net::ip::tcp::socket::shutdown_send, ignored);
  tcp.async_read_some(net::buffer(drained_),
                      [self = shared_from_this()](error_code e, std::size_t n) {
                        self->drainedBytes_ += n;
                        // Read errors, the client's own close and the time-out all arrive as e and
                        // end the loop.
                        if (e || self->drainedBytes_ > kMaxDrainedBytes) return self->CloseSocket();
                        self->Drain();
                      });
}

void HttpSession::CloseSocket() {
  error_code ignored;
  auto& socket = beast::get_lowest_layer(stream_).socket();
  socket.shutdown(net::ip::tcp::socket::shutdown_both, ignored);
  beast::get_lowest_layer(stream_).close();
}

}  // namespace tessera::leaderboard
