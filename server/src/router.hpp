// Transport-neutral requests and replies, and the table that sends each (path, method) to its
// handler: unknown paths get 404, known paths with another method 405.
#pragma once

#include <functional>
#include <string>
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
};

/// A request as the handlers see it: the body is complete and within the size limit.
struct HttpRequest {
  std::string method;         ///< upper case, e.g. "POST"
  std::string path;           ///< the target without its query
  std::string contentType;    ///< the Content-Type header, empty when absent
  std::string body;
  std::string remoteAddress;  ///< the peer's IP address
};

struct HttpReply {
  unsigned status = 200;
  std::string body;  ///< JSON text
  std::string allow;  ///< the Allow header of a 405
};

/// A JSON error reply: {"code": code, "message": message}.
HttpReply ErrorReply(unsigned status, ResultCode code, std::string message);

class Router {
public:
  using Handler = std::function<HttpReply(const HttpRequest&)>;

  /// Adds a route; paths match exactly.
  void Add(std::string method, std::string path, Handler handler);

  HttpReply Dispatch(const HttpRequest& request) const;

private:
  struct Route {
    std::string method;
    std::string path;
    Handler handler;
  };
  std::vector<Route> routes_;
};

}  // namespace tessera::leaderboard
