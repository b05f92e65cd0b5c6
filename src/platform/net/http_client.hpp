// HTTP requests for the game, on the main thread: a request is started at once and advanced by
// `HttpClient::Poll` once per frame; a routine waits for it with `co_await WaitForHttp(result)`.
// TLS certificates are always verified (a CA file can be set); nothing here retries. Time-outs
// run on the frame clock's real time (`Time::PreciseRealtime`): the system's in a window, the
// frames' in a headless run or a test.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/routine.hpp"

namespace engine::net {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::string> headers;  ///< "Name: value"
    std::string body;
    /// Seconds the whole exchange may take, connecting included, before it fails and its
    /// connection is closed; 0 for no limit.
    long timeoutSeconds = 0;
    /// Seconds the connection may take to open (TCP and TLS handshake); 0 for no limit of ours
    /// (libcurl's own is 300 s of the system's time).
    long connectTimeoutSeconds = 0;
    /// Bytes the reply's body may hold; past them the transfer is aborted and the request fails
    /// (at once when the reply announces its length). 0 for no limit.
    size_t maxReplyBytes = 0;
};

/// A request's outcome, filled in when it finishes.
struct HttpResult {
    bool done = false;
    long status = 0;  ///< HTTP status, 0 when no answer came
    std::string body;
    std::string error;  ///< empty on success
    /// No connection, name not found, TLS refused, timed out, or a reply past its size limit.
    bool transportError = false;
    /// A transport failure or a status of 400 or more.
    bool failed() const { return transportError || status >= 400; }
};

class HttpClient {
public:
    /// Starts `request`; the result fills in during later calls to Poll.
    static std::shared_ptr<const HttpResult> Send(HttpRequest request);
    /// Advances every transfer and completes those that finished.
    static void Poll();
    /// Requests still running.
    static int Pending();
    /// Block, moving no clock, until a request in flight finishes (its result is then done), or
    /// until none is in flight; they return at once when none is. For the headless runner and the
    /// tests, whose frames run ahead of the network's real time: the reply of a server that
    /// answers comes before any frame can pass its time-out. A server that never answers keeps
    /// them waiting: its time-out passes only with frames.
    static void AwaitReply();
    static void AwaitReplies();
    /// A PEM bundle of trusted certificate authorities; empty for the system's.
    static inline std::string caFile;

    /// "a=1&b=x%20y": each name and value percent-encoded as a form is.
    static std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& fields);
};

/// Awaitable in a routine: resumes once `result` is done (checked each frame).
WaitUntil WaitForHttp(std::shared_ptr<const HttpResult> result);

}  // namespace engine::net
