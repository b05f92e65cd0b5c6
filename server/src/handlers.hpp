// The endpoints: getTop, updateName and the health check, from a parsed request to a reply.
#pragma once

#include "clock.hpp"
#include "metrics.hpp"
#include "rankings.hpp"
#include "rate_limiter.hpp"
#include "replay_check.hpp"
#include "router.hpp"
#include "ticket.hpp"

namespace tessera::leaderboard {

/// Request limits per client.
struct ClientLimits {
  /// Requests per minute and burst per device; 0 per minute for no limit.
  double devicePerMinute = 30;
  double deviceBurst = 10;
  /// Requests per minute and burst per IP address (many players may share one); 0 for none.
  double addressPerMinute = 6000;
  double addressBurst = 200;
  /// Tickets per minute and burst per device: a game's start each, so a few a minute.
  double ticketsPerMinute = 6;
  double ticketBurst = 10;
  /// New games kept for audit per IP address and day (a bucket that holds a day's worth and
  /// refills over the day); past it a game still ranks but is not kept. 0 for no cap.
  double keptPerAddressPerDay = 1000;
};

/// What a ticket is good for.
struct TicketRules {
  /// A ticket older than this ranks nothing.
  int64_t maxAgeMillis = 7 * 24 * 3'600'000LL;
  /// Clocks and a game's last move may run a little ahead of the ticket's issue.
  int64_t slackMillis = 60'000;
};

/// The largest getTop body: a replay at its limit, form-encoded (each '/' of it, about one
/// character in ten, written as three), and 4 KiB for the other fields. Anything larger is
/// refused with a 413 from its header, before it is read.
inline constexpr std::size_t kMaxGetTopBodyBytes = kMaxReplayBytes + kMaxReplayBytes / 4 + 4096;

/// The leaderboard's endpoints over one Rankings.
class Handlers {
public:
  /// policy: what getTop ranks; every replay sent is checked by `replays` whatever the policy.
  /// metrics: where replay checks and rate-limit refusals are counted, null for nowhere.
  Handlers(Rankings& rankings, ReplayChecker& replays, ScorePolicy policy,
           const ClientLimits& limits, const Clock& clock, const TicketBook& tickets,
           TicketRules ticketRules = {}, Metrics* metrics = nullptr);

  /// A router with every endpoint of the leaderboard.
  Router MakeRouter();

  HttpReply GetTop(const HttpRequest& request);
  /// A seed for a game about to start, and its ticket.
  HttpReply NewGame(const HttpRequest& request);
  HttpReply UpdateName(const HttpRequest& request);
  HttpReply Health(const HttpRequest& request);

private:
  std::optional<HttpReply> Throttled(const HttpRequest& request, const std::string& deviceId);
  /// Whether the game's ticket is good: none for a good one or a game without a ticket, else
  /// why not.
  std::optional<ReplayVerdict> TicketFault(const std::string& publicId,
                                           const ReplayCheck& check) const;

  Rankings& rankings_;
  ReplayChecker& replays_;
  ScorePolicy policy_;
  RateLimiter devices_;
  RateLimiter addresses_;
  RateLimiter ticketDevices_;
  RateLimiter keptAddresses_;
  const Clock& clock_;
  const TicketBook& tickets_;
  TicketRules ticketRules_;
  Metrics* metrics_;
};

}  // namespace tessera::leaderboard
