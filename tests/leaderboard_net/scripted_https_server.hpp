// A loopback HTTPS server for the game's leaderboard client: it answers each request with the
// next scripted reply (status, body, delay) and records what it was sent.
#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

#include "tls.hpp"

namespace tessera::testing {

class ScriptedHttpsServer {
public:
    struct Reply {
        Reply(int status_, std::string body_, std::chrono::milliseconds delay_ = {}, std::string when_ = {})
            : status(status_), body(std::move(body_)), delay(delay_), when(std::move(when_)) {}
        int status;
        std::string body;
        /// How long the answer waits; a server being closed answers at once.
        std::chrono::milliseconds delay;
        /// Taken only by a request whose body holds this text; empty: by any request.
        std::string when;
    };
    struct Received {
        std::string method, target, contentType, body;
    };

    /// Listens on a free loopback port with a certificate made in `dir`; each request takes the
    /// first reply not yet taken whose `when` it matches (the last one again when none is left).
    ScriptedHttpsServer(const std::filesystem::path& dir, std::vector<Reply> replies);
    ~ScriptedHttpsServer();

    unsigned short Port() const { return port_; }
    std::string BaseAddress() const { return "https://127.0.0.1:" + std::to_string(port_); }
    std::filesystem::path CaFile() const { return certificate_.certificate; }
    std::vector<Received> ReceivedSoFar();

private:
    void Accept();
    void Serve(boost::asio::ip::tcp::socket socket);
    Reply Next(const std::string& body);

    std::vector<Reply> replies_;
    std::vector<bool> taken_;
    std::vector<Received> received_;
    std::mutex mutex_;
    std::condition_variable closing_;
    leaderboard::TlsFiles certificate_;
    boost::asio::io_context io_;
    boost::asio::ssl::context tls_;
    boost::asio::ip::tcp::acceptor acceptor_;
    unsigned short port_ = 0;
    std::thread acceptor_thread_;
    std::vector<std::thread> sessions_;
    bool stopping_ = false;  ///< under mutex_
};

}  // namespace tessera::testing
