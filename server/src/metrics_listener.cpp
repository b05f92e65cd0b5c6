/*
 * Serves the rendered metrics over HTTP from one thread running its own io_context. The
 * constructor binds, queues the first accept and then starts the thread; each accepted socket goes
 * to a Scrape, which reads one request, writes one reply and shuts the connection down. A Scrape
 * is owned only by its pending handlers, so it disappears when the last of them finishes. The
 * Metrics object is held by reference throughout and must outlive the listener.
 */
#include "metrics_listener.hpp"

#include <chrono>
#include <stdexcept>

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

#include "log.hpp"

namespace tessera::leaderboard {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using boost::system::error_code;

namespace {

constexpr std::chrono::seconds kScrapeTimeout{10};

// One scrape per connection: read a request, answer it, close. A scraper opens few
// connections, so nothing is kept alive.
class Scrape : public std::enable_shared_from_this<Scrape> {
public:
  Scrape(net::ip::tcp::socket socket, const Metrics& metrics)
      : stream_(std::move(socket)), metrics_(metrics) {}

  void Start() {
    parser_.header_limit(8192);
    // A request carrying a body fails the read, as does a header over 8192 bytes; either way the
    // connection closes without a reply.
    parser_.body_limit(0);
    // Set once and not renewed, so the ten seconds cover reading the request and writing the reply
    // together.
    stream_.expires_after(kScrapeTimeout);
    http::async_read(stream_, buffer_, parser_,
                     [self = shared_from_this()](error_code error, std::size_t) {
                       if (!error) self->Answer();
                     });
  }

private:
  void Answer() {
    const auto& request = parser_.get();
    const std::string_view target = request.target();
    // The query is cut off before comparing: "/metrics?x=1" matches, "/metrics/" does not. Without
    // a '?' find gives npos, and substr keeps the whole target.
    const bool metrics = target.substr(0, target.find('?')) == "/metrics";
    const bool get = request.method() == http::verb::get || request.method() == http::verb::head;
    response_.version(11);
    response_.keep_alive(false);
    if (metrics && get) {
      response_.result(http::status::ok);
      response_.set(http::field::content_type, "text/plain; version=0.0.4; charset=utf-8");
      if (request.method() == http::verb::get) response_.body() = metrics_.Render();
    } else {
      response_.result(metrics ? http::status::method_not_allowed : http::status::not_found);
      if (metrics) response_.set(http::field::allow, "GET, HEAD");
      response_.set(http::field::content_type, "text/plain; charset=utf-8");
      response_.body() = metrics ? "GET /metrics\n" : "Only /metrics is served here.\n";
    }
    response_.set(http::field::cache_control, "no-store");
    // Sets Content-Length from the body, so it has to come after the body is filled in.
    response_.prepare_payload();
    http::async_write(stream_, response_, [self = shared_from_this()](error_code, std::size_t) {
      error_code ignored;
      self->stream_.socket().shutdown(net::ip::tcp::socket::shutdown_both, ignored);
    });
  }

  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  http::request_parser<http::empty_body> parser_;
  http::response<http::string_body> response_;
  const Metrics& metrics_;
};

}  // namespace

MetricsListener::MetricsListener(const std::string& address, unsigned short port,
                                 const Metrics& metrics)
    : metrics_(metrics), acceptor_(io_) {
  error_code error;
  const auto ip = net::ip::make_address(address, error);
  if (error) throw std::runtime_error("not an IP address for --metrics-listen: " + address);
  const net::ip::tcp::endpoint endpoint(ip, port);
  acceptor_.open(endpoint.protocol(), error);
  // After a failure the remaining steps are skipped, so error still holds the first cause when it
  // is reported below.
  if (!error) acceptor_.set_option(net::socket_base::reuse_address(true), error);
  if (!error) acceptor_.bind(endpoint, error);
  if (!error) acceptor_.listen(net::socket_base::max_listen_connections, error);
  if (error) {
    throw std::runtime_error("cannot listen for metrics on " + address + " port " +
                             std::to_string(port) + ": " + error.message());
  }
  port_ = acceptor_.local_endpoint().port();
  LogEvent("metrics", {{"address", address}, {"port", port_}});
  // Queued before the thread starts, because run() returns at once when it has no work. The thread
  // comes last, so a throw above leaves none to join.
  Accept();
  thread_ = std::thread([this] { io_.run(); });
}

MetricsListener::~MetricsListener() {
  // Makes run() return without waiting for open scrapes; the join then ensures that no handler is
  // running while the members are destroyed.
  io_.stop();
  thread_.join();
}

void MetricsListener::Accept() {
  acceptor_.async_accept([this](error_code error, net::ip::tcp::socket socket) {
    if (error == net::error::operation_aborted) return;
    if (!error) std::make_shared<Scrape>(std::move(socket), metrics_)->Start();
    Accept();
  });
}

}  // namespace tessera::leaderboard
