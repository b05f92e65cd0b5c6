// The operator's metrics endpoint: plain HTTP on its own address and thread, apart from the
// players' HTTPS port, answering GET /metrics and nothing else. Meant for loopback or a private
// network that only the scraper reaches.
#pragma once

#include <memory>
#include <string>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "metrics.hpp"

namespace tessera::leaderboard {

class MetricsListener {
public:
  /// Binds at once and serves on a thread of its own until destroyed; throws std::runtime_error
  /// naming the address when it cannot bind.
  MetricsListener(const std::string& address, unsigned short port, const Metrics& metrics);
  ~MetricsListener();

  unsigned short Port() const { return port_; }

private:
  void Accept();

  const Metrics& metrics_;
  boost::asio::io_context io_;
  boost::asio::ip::tcp::acceptor acceptor_;
  unsigned short port_ = 0;
  std::thread thread_;
};

}  // namespace tessera::leaderboard
