#include "listener.hpp"

#include <stdexcept>

#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>

#include "log.hpp"

namespace tessera::leaderboard {

namespace net = boost::asio;
using boost::system::error_code;

Listener::Listener(net::io_context& io, const net::ip::tcp::endpoint& endpoint,
                   const SessionContext& sessions)
    : io_(io), acceptor_(net::make_strand(io)), sessions_(sessions) {
  const auto fail = [&](const char* step, const error_code& error) {
    throw std::runtime_error("cannot listen on " + endpoint.address().to_string() + " port " +
                             std::to_string(endpoint.port()) + ": " + step + ": " +
                             error.message());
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

unsigned short Listener::Port() const { return acceptor_.local_endpoint().port(); }

void Listener::Start() {
  net::post(acceptor_.get_executor(), [this] { Accept(); });
}

void Listener::Stop() {
  net::post(acceptor_.get_executor(), [this] {
    error_code ignored;
    acceptor_.close(ignored);
  });
}

void Listener::Accept() {
  acceptor_.async_accept(net::make_strand(io_), [this](error_code error,
                                                       net::ip::tcp::socket socket) {
    if (error == net::error::operation_aborted || !acceptor_.is_open()) return;
    if (error) {
      LogError("accept", error.message());
    } else {
      error_code ignored;
      socket.set_option(net::ip::tcp::no_delay(true), ignored);
      HttpSession::Start(std::move(socket), sessions_);
    }
    Accept();
  });
}

}  // namespace tessera::leaderboard
