// The HTTP client against a one-shot loopback server: what is sent, statuses, transport failures,
// replies past their size limit, and time-outs that pass with the frame clock.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/core/time.hpp"
#include "platform/net/http_client.hpp"

namespace engine::net {
namespace {

// Reads until the headers and the announced body are in.
std::string ReadRequest(int c) {
    timeval patience{5, 0};  // a client that never sends a whole request is dropped
    ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string request;
    char buf[4096];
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
    return request;
}

int ListenOnLoopback(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    ::listen(fd, 1);
    return fd;
}

// Accepts one connection, keeps the request it read, and answers `reply` (at once, without reading,
// for a server that speaks past what it is sent).
class OneShotServer {
public:
    explicit OneShotServer(std::string reply, bool readFirst = true) : reply_(std::move(reply)), readFirst_(readFirst) {
        fd_ = ListenOnLoopback(port);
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
        if (readFirst_) request = ReadRequest(c);
        ::send(c, reply_.data(), reply_.size(), MSG_NOSIGNAL);
        ::close(c);
    }
    int fd_ = -1;
    std::string reply_;
    bool readFirst_;
    std::thread thread_;
};

// Answers one request with `head` and then a body of `bodyBytes` filler bytes, sent until the
// client stops taking them; counts the body's bytes the connection accepted.
class FloodServer {
public:
    FloodServer(std::string head, size_t bodyBytes) : head_(std::move(head)), bodyBytes_(bodyBytes) {
        fd_ = ListenOnLoopback(port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~FloodServer() {
        thread_.join();
        ::close(fd_);
    }
    int port = 0;
    std::atomic<size_t> bodySent = 0;

private:
    void Serve() {
        int c = ::accept(fd_, nullptr, nullptr);
        ReadRequest(c);
        timeval patience{5, 0};
        ::setsockopt(c, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        ::send(c, head_.data(), head_.size(), MSG_NOSIGNAL);
        const std::string block(64 << 10, 'x');
        while (bodySent < bodyBytes_) {
            const ssize_t n = ::send(c, block.data(), std::min(block.size(), bodyBytes_ - bodySent), MSG_NOSIGNAL);
            if (n <= 0) break;
            bodySent += size_t(n);
        }
        ::close(c);
    }
    int fd_ = -1;
    std::string head_;
    size_t bodyBytes_;
    std::thread thread_;
};

std::shared_ptr<const HttpResult> Finish(std::shared_ptr<const HttpResult> r) {
    HttpClient::AwaitReplies();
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

    OneShotServer plain("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", false);
    auto tls = Finish(HttpClient::Send({"GET", "https://127.0.0.1:" + std::to_string(plain.port) + "/", {}, {}, 2}));
    EXPECT_TRUE(tls->transportError);
    EXPECT_NE(tls->error, "");
}

// A reply past the limit fails as a transport failure and keeps nothing; the transfer stops
// soon after the limit (what the sockets had buffered aside), whether the reply announced its
// length or streamed it without one. A reply of exactly the limit is taken whole.
TEST(HttpClient, AReplyPastItsLimitFailsAndStopsTheTransfer) {
    constexpr size_t kLimit = 1 << 20;
    constexpr size_t kFlood = size_t(256) << 20;
    const struct {
        const char* what;
        std::string head;
        size_t bodyBytes;
        bool fails;
    } cases[] = {
        {"announced", "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(kFlood) + "\r\nConnection: close\r\n\r\n",
         kFlood, true},
        {"streamed", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", kFlood, true},
        {"an error status", "HTTP/1.1 500 Oops\r\nConnection: close\r\n\r\n", kFlood, true},
        {"exactly the limit",
         "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(kLimit) + "\r\nConnection: close\r\n\r\n", kLimit,
         false},
        {"the limit, streamed", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", kLimit, false},
    };
    for (const auto& c : cases) {
        FloodServer server(c.head, c.bodyBytes);
        HttpRequest req;
        req.url = "http://127.0.0.1:" + std::to_string(server.port) + "/";
        req.timeoutSeconds = 20;
        req.maxReplyBytes = kLimit;
        auto r = Finish(HttpClient::Send(req));
        ASSERT_TRUE(r->done) << c.what;
        if (!c.fails) {
            EXPECT_FALSE(r->failed()) << c.what << ": " << r->error;
            EXPECT_EQ(r->body.size(), kLimit) << c.what;
            continue;
        }
        EXPECT_TRUE(r->transportError) << c.what;
        EXPECT_NE(r->error.find("larger than " + std::to_string(kLimit)), std::string::npos)
            << c.what << ": " << r->error;
        EXPECT_TRUE(r->body.empty()) << c.what;
        EXPECT_EQ(r->body.capacity(), std::string().capacity()) << c.what << ": its memory is given back";
        EXPECT_LT(server.bodySent.load(), kFlood / 8) << c.what << ": the transfer was not stopped";
    }
}

// A listener that never accepts: the kernel completes the connection, nobody answers. A plain
// request is connected at once and runs out of its whole time; a TLS one never gets through its
// handshake and runs out of its connect time. Either fails in the frame that passes its limit.
TEST(HttpClient, TimeOutsPassWithTheFrameClock) {
    const struct {
        const char* what;
        const char* scheme;
        long timeoutSeconds, connectTimeoutSeconds;
        double failsAt;
        const char* error;
    } cases[] = {
        {"plain, whole", "http", 2, 0, 2, "timed out after 2 s"},
        {"tls, connect", "https", 5, 1, 1, "could not connect within 1 s"},
    };
    for (const auto& c : cases) {
        int port = 0;
        const int silent = ListenOnLoopback(port);
        HttpRequest request;
        request.url = std::string(c.scheme) + "://127.0.0.1:" + std::to_string(port) + "/";
        request.timeoutSeconds = c.timeoutSeconds;
        request.connectTimeoutSeconds = c.connectTimeoutSeconds;
        Time::Reset();
        auto r = HttpClient::Send(request);
        constexpr double kFrame = 1.0 / 60;
        int frames = 0;
        for (; !r->done && frames < 600; ++frames) {
            Time::Advance(kFrame);
            HttpClient::Poll();
        }
        ASSERT_TRUE(r->done) << c.what;
        EXPECT_TRUE(r->transportError) << c.what;
        EXPECT_EQ(r->error, c.error) << c.what;
        EXPECT_NEAR(frames * kFrame, c.failsAt, 1.5 * kFrame) << c.what;
        ::close(silent);
    }
}

}  // namespace
}  // namespace engine::net
