// Accepts TCP connections on the listening address and hands each to a new HttpSession on its
// own strand, within the server's connection caps.
#pragma once

#include <chrono>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>

#include "connection_slots.hpp"
#include "http_session.hpp"
#include "log.hpp"

namespace tessera::leaderboard {

class Listener {
public:
  /// Binds at once; throws std::runtime_error naming the address when it cannot. `slots` must
  /// outlive every session, which holds one of them.
  Listener(boost::asio::io_context& io, const boost::asio::ip::tcp::endpoint& endpoint,
           const SessionContext& sessions, ConnectionSlots& slots);
  ~Listener();

  /// The bound port (useful when asked for port 0).
  unsigned short Port() const;
  void Start();
  /// Stops accepting; safe from any thread.
  void Stop();

private:
  void Accept();
  void OnAccept(boost::system::error_code error, boost::asio::ip::tcp::socket socket);
  void PauseAfterError();

  boost::asio::io_context& io_;
  boost::asio::ip::tcp::acceptor acceptor_;
  boost::asio::steady_timer pause_;
  std::chrono::milliseconds pauseLength_{0};
  const SessionContext& sessions_;
  ConnectionSlots& slots_;
  RepeatedError acceptErrors_;
  RepeatedError refusals_;
};

}  // namespace tessera::leaderboard
