/*
 * Answers a request by walking the routes in the order they were added; the first whose path and
 * method both match runs its handler. The same list gives the body limits, by route or across all
 * routes. Lookups take no lock, so routes must be added before requests are served from several
 * threads.
 */
#include "router.hpp"

#include <algorithm>

#include "base/leaderboard_records.hpp"

namespace tessera::leaderboard {

HttpReply ErrorReply(unsigned status, ResultCode code, std::string message) {
  HttpReply reply;
  reply.status = status;
  reply.body = ToJson(ResponseUpdateName{static_cast<int32_t>(code), std::move(message)});
  return reply;
}

void Router::Add(std::string method, std::string path, Handler handler, std::size_t maxBodyBytes) {
  routes_.push_back({std::move(method), std::move(path), std::move(handler), maxBodyBytes});
}

HttpReply Router::Dispatch(const HttpRequest& request) const {
  std::string allowed;
  for (const Route& route : routes_) {
    if (route.path != request.path) continue;
    if (route.method == request.method) return route.handler(request);
    // Stays empty only while no path has matched, which separates 404 from 405: a PUT to a path
    // with GET and POST routes collects "GET, POST".
    allowed += allowed.empty() ? route.method : ", " + route.method;
  }
  if (allowed.empty()) return ErrorReply(404, ResultCode::NotFound, "No such endpoint.");
  HttpReply reply =
      ErrorReply(405, ResultCode::MethodNotAllowed, "This endpoint takes " + allowed + ".");
  reply.allow = allowed;
  return reply;
}

std::size_t Router::BodyLimit(std::string_view method, std::string_view path,
                              std::size_t usual) const {
  for (const Route& route : routes_) {
    if (route.method == method && route.path == path && route.maxBodyBytes > 0) {
      return route.maxBodyBytes;
    }
  }
  return usual;
}

std::size_t Router::LargestBodyLimit(std::size_t usual) const {
  // Starts from the usual limit, since routes with 0 fall back to it.
  std::size_t largest = usual;
  for (const Route& route : routes_) largest = std::max(largest, route.maxBodyBytes);
  return largest;
}

}  // namespace tessera::leaderboard
