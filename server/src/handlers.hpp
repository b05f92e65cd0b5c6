// The endpoints: getTop, updateName and the health check, from a parsed request to a reply.
#pragma once

#include "metrics.hpp"
#include "rankings.hpp"
#include "rate_limiter.hpp"
#include "replay_check.hpp"
#include "router.hpp"

namespace tessera::leaderboard {

/// Request limits per client.
struct ClientLimits {
  /// Requests per minute and burst per device; 0 per minute for no limit.
  double devicePerMinute = 30;
  double deviceBurst = 10;
  /// Requests per minute and burst per IP address (many players may share one); 0 for none.
  double addressPerMinute = 6000;
  double addressBurst = 200;
};

/// The largest getTop body: a replay at its limit, form-encoded at three bytes a character,
/// would fit many times; a larger replay still arrives and gets its 422, anything beyond this a
/// 413.
inline constexpr std::size_t kMaxGetTopBodyBytes = 2 * 1024 * 1024;

/// The leaderboard's endpoints over one Rankings.
class Handlers {
public:
  /// policy: what getTop ranks; every replay sent is checked by `replays` whatever the policy.
  /// metrics: where replay checks and rate-limit refusals are counted, null for nowhere.
  Handlers(Rankings& rankings, ReplayChecker& replays, ScorePolicy policy,
           const ClientLimits& limits, Metrics* metrics = nullptr);

  /// A router with every endpoint of the leaderboard.
  Router MakeRouter();

  HttpReply GetTop(const HttpRequest& request);
  HttpReply UpdateName(const HttpRequest& request);
  HttpReply Health(const HttpRequest& request);

private:
  std::optional<HttpReply> Throttled(const HttpRequest& request, const std::string& deviceId);

  Rankings& rankings_;
  ReplayChecker& replays_;
  ScorePolicy policy_;
  RateLimiter devices_;
  RateLimiter addresses_;
  Metrics* metrics_;
};

}  // namespace tessera::leaderboard
