// Accepts TCP connections on the listening address and hands each to a new HttpSession on its
// own strand.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

#include "http_session.hpp"

namespace tessera::leaderboard {

class Listener {
public:
  /// Binds at once; throws std::runtime_error naming the address when it cannot.
  Listener(boost::asio::io_context& io, const boost::asio::ip::tcp::endpoint& endpoint,
           const SessionContext& sessions);

  /// The bound port (useful when asked for port 0).
  unsigned short Port() const;
  void Start();
  /// Stops accepting; safe from any thread.
  void Stop();

private:
  void Accept();

  boost::asio::io_context& io_;
  boost::asio::ip::tcp::acceptor acceptor_;
  const SessionContext& sessions_;
};

}  // namespace tessera::leaderboard
