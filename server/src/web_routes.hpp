// The public page's routes: its files, the three boards as anyone may see them, and a ranked
// player's kept game expanded move by move for the page to play back. Public ids and names only;
// every route is limited per address at getTop's rate.
#pragma once

#include "handlers.hpp"
#include "metrics.hpp"
#include "rankings.hpp"
#include "rate_limiter.hpp"
#include "router.hpp"
#include "store.hpp"

namespace tessera::leaderboard {

class WebRoutes {
public:
  /// metrics: where rate-limit refusals are counted; may be null.
  WebRoutes(Rankings& rankings, Store& store, const rules::Rules& rules, const ClientLimits& limits,
            Metrics* metrics);

  /// Adds GET / (and the page's files), /api/leaderboards/boards and /api/leaderboards/game.
  void AddTo(Router& router);

  HttpReply Boards(const HttpRequest& request);
  /// ?id=PUBLIC_ID: the game kept for a player on one of the boards, or 404.
  HttpReply Game(const HttpRequest& request);

private:
  std::optional<HttpReply> Throttled(const HttpRequest& request);

  Rankings& rankings_;
  Store& store_;
  const rules::Rules& rules_;
  RateLimiter addresses_;
  Metrics* metrics_;
};

}  // namespace tessera::leaderboard
