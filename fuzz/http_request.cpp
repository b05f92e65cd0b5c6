// Raw bytes from a client, read as the server's connections read them: each request through
// Beast's parser under the session's own limit steps (the largest body any route takes until the
// header names the route, then the route's own), answered through the router, and the
// next request read from what is left while the connection is kept alive; a read error ends the
// connection, as the session's error answer does. Nothing crashes, no body passes its route's
// limit, and every answer keeps the endpoints' promises (see CheckReply).
//
// The bytes arrive in pieces whose size the input sets (its length modulo a small prime), so the
// parser also meets requests split at every sort of place.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <boost/asio/buffer.hpp>
#include <boost/asio/error.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>

#include "endpoints.hpp"
#include "http_session.hpp"
#include "require.hpp"

namespace {

namespace http = boost::beast::http;
using boost::system::error_code;
using fuzzing::Require;
using namespace tessera::leaderboard;
using tessera::leaderboard::fuzzing::CheckReply;
using tessera::leaderboard::fuzzing::Endpoints;

// A connection's bytes, handed out a piece at a time, then the end of the stream.
class Connection {
public:
    Connection(std::string_view bytes, size_t piece) : bytes_(bytes), piece_(piece) {}

    template <class MutableBuffers>
    size_t read_some(const MutableBuffers& buffers, error_code& error) {
        error = {};
        if (bytes_.empty()) {
            error = boost::asio::error::eof;
            return 0;
        }
        const size_t n =
            boost::asio::buffer_copy(buffers, boost::asio::buffer(bytes_.data(), std::min(piece_, bytes_.size())));
        bytes_.remove_prefix(n);
        return n;
    }
    template <class MutableBuffers>
    size_t read_some(const MutableBuffers& buffers) {
        error_code error;
        const size_t n = read_some(buffers, error);
        if (error) throw boost::system::system_error(error);
        return n;
    }

private:
    std::string_view bytes_;
    size_t piece_;
};

// One request read as the session reads it; none once the connection would end.
std::optional<HttpRequest> ReadRequest(Connection& connection, boost::beast::flat_buffer& buffer, const Router& router,
                                       bool& keepAlive) {
    const SessionLimits limits;
    http::request_parser<http::string_body> parser;
    LimitBeforeHeader(parser, router, limits);
    error_code error;
    http::read_header(connection, buffer, parser, error);
    if (error) return std::nullopt;
    const RequestRoute route = LimitByRoute(parser, router, limits);
    if (route.announcedTooLarge) return std::nullopt;
    const size_t bodyLimit = route.bodyLimit;
    HttpRequest plain;
    plain.method = route.method;
    plain.path = route.path;
    if (!parser.is_done()) http::read(connection, buffer, parser, error);
    if (error) return std::nullopt;
    auto& request = parser.get();
    Require(request.body().size() <= bodyLimit, "a body is within its route's limit");
    plain.contentType = std::string(request[http::field::content_type]);
    plain.body = std::move(request.body());
    plain.remoteAddress = "192.0.2.7";
    keepAlive = request.keep_alive();
    return plain;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Connection connection(std::string_view(reinterpret_cast<const char*>(data), size), 1 + size % 61);
    Endpoints endpoints;
    boost::beast::flat_buffer buffer;
    bool keepAlive = true;
    while (keepAlive) {
        const std::optional<HttpRequest> request = ReadRequest(connection, buffer, endpoints.router, keepAlive);
        if (!request) break;
        const int before = endpoints.store.changes();
        CheckReply(endpoints.router.Dispatch(*request), before, endpoints.store);
    }
    return 0;
}
