// Transport-neutral requests and replies, and the table that sends each (path, method) to its
// handler: unknown paths get 404, known paths with another method 405.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tessera::leaderboard {

/// Result codes carried in `code` of every JSON error and of updateName's reply.
enum class ResultCode : int {
  Ok = 0,
  BadRequest = 1,
  UnknownDevice = 2,
  TooManyRequests = 3,
  NotFound = 4,
  MethodNotAllowed = 5,
  UnsupportedMediaType = 6,
  TooLarge = 7,
  Timeout = 8,
  Unavailable = 9,
  /// A getTop replay that does not prove its score (a 422, with the reason named).
  ReplayRejected = 10,
};

/// A request as the handlers see it: the body is complete and within the size limit.
struct HttpRequest {
  std::string method;       ///< upper case, e.g. "POST"
  std::string path;         ///< the target without its query
  std::string query;        ///< what follows the '?', empty when none
  std::string contentType;  ///< the Content-Type header, empty when absent
  std::string body;
  std::string remoteAddress;  ///< the peer's IP address
};

struct HttpReply {
  unsigned status = 200;
  std::string body;  ///< JSON text, unless contentType says otherwise
  std::string contentType = "application/json";
  std::string allow;  ///< the Allow header of a 405
};

/// A JSON error reply: {"code": code, "message": message}.
HttpReply ErrorReply(unsigned status, ResultCode code, std::string message);

class Router {
public:
  using Handler = std::function<HttpReply(const HttpRequest&)>;

  /// Adds a route; paths match exactly. maxBodyBytes: the largest body it takes, 0 for the
  /// connection's usual limit.
  void Add(std::string method, std::string path, Handler handler, std::size_t maxBodyBytes = 0);

  HttpReply Dispatch(const HttpRequest& request) const;

  /// Asked once a request's header is read, before its body: whether a request for `path` from
  /// `address` is let in. Without one every request is.
  using Admission = std::function<bool(const std::string& path, const std::string& address)>;
  void SetAdmission(Admission admission) { admission_ = std::move(admission); }
  bool Admits(const std::string& path, const std::string& address) const {
    return !admission_ || admission_(path, address);
  }

  /// The largest body a request for the path may carry: its route's, else `usual`.
  std::size_t BodyLimit(std::string_view method, std::string_view path, std::size_t usual) const;
  /// The largest body any route takes, at least `usual`.
  std::size_t LargestBodyLimit(std::size_t usual) const;

  /// Every path a route serves, once each and in the order added: what the metrics label by.
  std::vector<std::string> Paths() const;

private:
  struct Route {
    std::string method;
    std::string path;
    Handler handler;
    std::size_t maxBodyBytes;
  };
  std::vector<Route> routes_;
  Admission admission_;
};

}  // namespace tessera::leaderboard
