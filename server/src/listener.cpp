#include "listener.hpp"

#include <algorithm>
#include <stdexcept>

#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>

namespace tessera::leaderboard {

namespace net = boost::asio;
using boost::system::error_code;

namespace {

// An accept that fails (out of descriptors, most often) fails again at once until something
// changes, so the loop waits before trying again, longer each time in a row.
constexpr std::chrono::milliseconds kFirstPause{10};
constexpr std::chrono::milliseconds kLongestPause{1000};
constexpr std::chrono::seconds kRepeatInterval{10};

}  // namespace

Listener::Listener(net::io_context& io, const net::ip::tcp::endpoint& endpoint,
                   const SessionContext& sessions, ConnectionSlots& slots)
    : io_(io),
      acceptor_(net::make_strand(io)),
      pause_(acceptor_.get_executor()),
      sessions_(sessions),
      slots_(slots),
      acceptErrors_("accept", kRepeatInterval),
      refusals_("connections", kRepeatInterval) {
  const auto fail = [&](const char* step, const error_code& error) {
    const bool privileged =
        error == boost::system::errc::permission_denied && endpoint.port() < 1024;
    throw std::runtime_error(
        "cannot listen on " + endpoint.address().to_string() + " port " +
        std::to_string(endpoint.port()) + ": " + step + ": " + error.message() +
        (privileged ? " (a port below 1024 needs root or cap_net_bind_service; "
                      "see --help, or use a higher --port)"
                    : ""));
  };
  error_code error;
  acceptor_.open(endpoint.protocol(), error);
  if (error) fail("open", error);
  acceptor_.set_option(net::socket_base::reuse_address(true), error);
  if (error) fail("reuse address", error);
  acceptor_.bind(endpoint, error);
  if (error) fail("bind", error);
  acceptor_.listen(net::socket_base::max_listen_connections, error);
  if (error) fail("listen", error);
}

Listener::~Listener() { slots_.CancelWait(); }

unsigned short Listener::Port() const { return acceptor_.local_endpoint().port(); }

void Listener::Start() {
  net::post(acceptor_.get_executor(), [this] { Accept(); });
}

void Listener::Stop() {
  net::post(acceptor_.get_executor(), [this] {
    slots_.CancelWait();
    pause_.cancel();
    error_code ignored;
    acceptor_.close(ignored);
    acceptErrors_.Flush();
    refusals_.Flush();
  });
}

// With every slot taken the listener stops accepting until a connection closes, rather than
// accepting and closing at once: a waiting client sits in the kernel's listen queue, costing no
// descriptor and no work here, and is served as soon as a slot frees instead of being refused.
void Listener::Accept() {
  if (!acceptor_.is_open()) return;
  const bool full =
      slots_.WaitIfFull([this] { net::post(acceptor_.get_executor(), [this] { Accept(); }); });
  if (full) return;
  acceptor_.async_accept(net::make_strand(io_),
                         [this](error_code error, net::ip::tcp::socket socket) {
                           OnAccept(error, std::move(socket));
                         });
}

void Listener::OnAccept(error_code error, net::ip::tcp::socket socket) {
  if (error == net::error::operation_aborted || !acceptor_.is_open()) return;
  if (error) {
    acceptErrors_.Note(error.message());
    return PauseAfterError();
  }
  pauseLength_ = std::chrono::milliseconds{0};
  error_code ignored;
  const auto peer = socket.remote_endpoint(ignored);
  auto slot = slots_.Take(ignored ? std::string() : peer.address().to_string());
  if (!slot) {
    // Past its own cap, a client is closed at once: its address is known only once accepted,
    // and holding it in the queue would hold up everyone behind it.
    refusals_.Note("an address has its most connections open; a new one was closed");
    socket.close(ignored);
  } else {
    socket.set_option(net::ip::tcp::no_delay(true), ignored);
    HttpSession::Start(std::move(socket), sessions_, std::move(*slot));
  }
  Accept();
}

void Listener::PauseAfterError() {
  pauseLength_ = std::clamp(pauseLength_ * 2, kFirstPause, kLongestPause);
  pause_.expires_after(pauseLength_);
  pause_.async_wait([this](error_code error) {
    if (!error) Accept();
  });
}

}  // namespace tessera::leaderboard
