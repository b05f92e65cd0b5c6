// The scripted loopback HTTPS server: one thread accepts, one thread per connection answers its one request.
#include "scripted_https_server.hpp"

#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

namespace tessera::testing {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

}  // namespace

// Runs a real TLS server inside the test process. The acceptor thread hands each connection to a
// session thread, which shakes hands, records the request, picks a reply and sends it once its
// delay is over. Those threads share the mutex, which guards the session list, the records, the
// taken marks and the stopping flag. Port 0 asks the system for a free port, read back into port_.
// The acceptor thread starts in the body because members declared after it, such as sessions_,
// must exist first.
ScriptedHttpsServer::ScriptedHttpsServer(const std::filesystem::path& dir, std::vector<Reply> replies)
    : replies_(std::move(replies)),
      certificate_(leaderboard::EnsureSelfSigned(dir)),
      tls_(leaderboard::MakeServerContext(certificate_)),
      acceptor_(io_, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)),
      port_(acceptor_.local_endpoint().port()) {
    acceptor_thread_ = std::thread([this] { Accept(); });
}

ScriptedHttpsServer::~ScriptedHttpsServer() {
    // A blocking accept is not woken by closing the acceptor from here: one last connection is.
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Ends the delays still running, so that the joins below do not sit through them.
    closing_.notify_all();
    beast::error_code ignored;
    tcp::socket wake(io_);
    wake.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port_), ignored);
    // Once this thread has ended sessions_ cannot grow, so the loop below needs no lock; holding
    // it would block sessions that still have to take it.
    acceptor_thread_.join();
    for (std::thread& t : sessions_) t.join();
}

std::vector<ScriptedHttpsServer::Received> ScriptedHttpsServer::ReceivedSoFar() {
    std::lock_guard lock(mutex_);
    return received_;
}

void ScriptedHttpsServer::Accept() {
    for (;;) {
        beast::error_code error;
        tcp::socket socket = acceptor_.accept(error);
        if (error) return;
        std::lock_guard lock(mutex_);
        // Tested under the lock that guards the append, so the destructor's wake-up connection is
        // dropped, not served.
        if (stopping_) return;
        sessions_.emplace_back([this, s = std::move(socket)]() mutable { Serve(std::move(s)); });
    }
}

ScriptedHttpsServer::Reply ScriptedHttpsServer::Next(const std::string& body) {
    std::lock_guard lock(mutex_);
    taken_.resize(replies_.size());
    for (size_t i = 0; i < replies_.size(); ++i)
        if (!taken_[i] && body.find(replies_[i].when) != std::string::npos) {
            taken_[i] = true;
            return replies_[i];
        }
    // Also reached when untaken replies remain but none matches. The script must hold at least one
    // reply.
    return replies_.back();
}

void ScriptedHttpsServer::Serve(tcp::socket socket) {
    asio::ssl::stream<tcp::socket> stream(std::move(socket), tls_);
    beast::error_code error;
    stream.handshake(asio::ssl::stream_base::server, error);
    if (error) return;
    beast::flat_buffer buffer;
    http::request<http::string_body> request;
    http::read(stream, buffer, request, error);
    if (error) return;
    {
        std::lock_guard lock(mutex_);
        // Recorded before the delay, so a test can see a request whose answer is still held back.
        received_.push_back({std::string(request.method_string()), std::string(request.target()),
                             std::string(request[http::field::content_type]), request.body()});
    }
    const Reply reply = Next(request.body());
    {
        std::unique_lock lock(mutex_);
        // The wait releases the mutex, so other sessions carry on meanwhile.
        closing_.wait_for(lock, reply.delay, [this] { return stopping_; });
    }
    http::response<http::string_body> response(static_cast<http::status>(reply.status), request.version());
    response.body() = reply.body;
    // One request a connection, so that no session thread waits on a client's idle connection.
    response.keep_alive(false);
    response.prepare_payload();
    http::write(stream, response, error);
    stream.shutdown(error);
}

}  // namespace tessera::testing
