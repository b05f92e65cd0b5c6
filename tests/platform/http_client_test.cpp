// The HTTP client against a one-shot loopback server: what is sent, statuses, transport failures.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <thread>

#include <gtest/gtest.h>

#include "platform/net/http_client.hpp"

namespace engine::net {
namespace {

// Accepts one connection, keeps the request it read, and answers `reply`.
class OneShotServer {
public:
    explicit OneShotServer(std::string reply) : reply_(std::move(reply)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
        ::listen(fd_, 1);
        thread_ = std::thread([this] { Serve(); });
    }
    ~OneShotServer() {
        thread_.join();
        ::close(fd_);
    }
    int port = 0;
    std::string request;

private:
    void Serve() {
        int c = ::accept(fd_, nullptr, nullptr);
        timeval patience{5, 0};  // a client that never sends a whole request is dropped
        ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        char buf[4096];
        // Read until the headers and the announced body are in.
        for (;;) {
            ssize_t n = ::read(c, buf, sizeof buf);
            if (n <= 0) break;
            request.append(buf, size_t(n));
            auto end = request.find("\r\n\r\n");
            if (end == std::string::npos) continue;
            auto cl = request.find("Content-Length: ");
            size_t want = cl == std::string::npos ? 0 : std::stoul(request.substr(cl + 16));
            if (request.size() >= end + 4 + want) break;
        }
        ::send(c, reply_.data(), reply_.size(), MSG_NOSIGNAL);
        ::close(c);
    }
    int fd_ = -1;
    std::string reply_;
    std::thread thread_;
};

std::shared_ptr<const HttpResult> Finish(std::shared_ptr<const HttpResult> r) {
    for (int i = 0; i < 5000 && !r->done; ++i) {
        HttpClient::Poll();
        ::usleep(2000);
    }
    return r;
}

TEST(HttpClient, PostsAFormAndReadsTheReply) {
    OneShotServer server("HTTP/1.1 200 OK\r\nContent-Length: 7\r\nConnection: close\r\n\r\n{\"a\":1}");
    HttpRequest req;
    req.method = "POST";
    req.url = "http://127.0.0.1:" + std::to_string(server.port) + "/api/leaderboards/getTop";
    req.headers = {"Content-Type: application/x-www-form-urlencoded"};
    req.body = HttpClient::FormEncode({{"device_id", "a b&c"}, {"bestscore", "120"}});
    auto r = Finish(HttpClient::Send(req));
    ASSERT_TRUE(r->done);
    EXPECT_FALSE(r->failed()) << r->error;
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, "{\"a\":1}");
    EXPECT_EQ(server.request.rfind("POST /api/leaderboards/getTop HTTP/1.1\r\n", 0), 0u);
    EXPECT_NE(server.request.find("\r\n\r\ndevice_id=a+b%26c&bestscore=120"), std::string::npos);
}

TEST(HttpClient, ErrorStatusFailsWithItsBodyKept) {
    OneShotServer server("HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
    HttpRequest req;
    req.method = "PUT";
    req.url = "http://127.0.0.1:" + std::to_string(server.port) + "/x";
    req.body = "{}";
    auto r = Finish(HttpClient::Send(req));
    EXPECT_TRUE(r->failed());
    EXPECT_FALSE(r->transportError);
    EXPECT_EQ(r->status, 404);
    EXPECT_NE(r->error, "");
}

TEST(HttpClient, TransportFailuresAreReported) {
    // A port nobody listens on, and TLS spoken to a server that answers plain HTTP.
    int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&addr), &len);
    const int closedPort = ntohs(addr.sin_port);
    ::close(probe);
    auto refused = Finish(HttpClient::Send({"GET", "http://127.0.0.1:" + std::to_string(closedPort) + "/", {}, {}, 2}));
    EXPECT_TRUE(refused->transportError);

    OneShotServer plain("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    auto tls = Finish(HttpClient::Send({"GET", "https://127.0.0.1:" + std::to_string(plain.port) + "/", {}, {}, 2}));
    EXPECT_TRUE(tls->transportError);
    EXPECT_NE(tls->error, "");
}

}  // namespace
}  // namespace engine::net
