#include "router.hpp"

#include "records.hpp"

namespace tessera::leaderboard {

HttpReply ErrorReply(unsigned status, ResultCode code, std::string message) {
  HttpReply reply;
  reply.status = status;
  reply.body = ToJson(ResponseUpdateName{static_cast<int32_t>(code), std::move(message)});
  return reply;
}

void Router::Add(std::string method, std::string path, Handler handler) {
  routes_.push_back({std::move(method), std::move(path), std::move(handler)});
}

HttpReply Router::Dispatch(const HttpRequest& request) const {
  std::string allowed;
  for (const Route& route : routes_) {
    if (route.path != request.path) continue;
    if (route.method == request.method) return route.handler(request);
    allowed += allowed.empty() ? route.method : ", " + route.method;
  }
  if (allowed.empty()) return ErrorReply(404, ResultCode::NotFound, "No such endpoint.");
  HttpReply reply = ErrorReply(405, ResultCode::MethodNotAllowed,
                               "This endpoint takes " + allowed + ".");
  reply.allow = allowed;
  return reply;
}

}  // namespace tessera::leaderboard
