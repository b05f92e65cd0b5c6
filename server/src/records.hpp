// The reply records the game reads, with their JSON form; field names are the wire keys.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessera::leaderboard {

/// One leaderboard entry.
struct PlayerScore {
  std::string id;     ///< the requester's own device id on its own entries, else a public id
  int32_t score = 0;  ///< the entry's score in its window
  std::string name;
  int64_t updateTime = 0;  ///< ms since the epoch at which the entry reached its score
};

/// The reply to getTop.
struct ResponseGetTop {
  PlayerScore myScore;  ///< the requester's all-time entry
  int32_t posToday = 0;
  int32_t posThisWeek = 0;
  int32_t posAllTime = 0;
  std::vector<PlayerScore> topTopday;
  std::vector<PlayerScore> topThisWeek;
  std::vector<PlayerScore> topAllTime;
};

/// The reply to updateName, and the body of every error reply.
struct ResponseUpdateName {
  int32_t code = 0;  ///< 0 on success, see ResultCode
  std::string message;
};

/// The records as compact JSON text with the keys in field order. A getTop reply is built on
/// every request, so it is written straight to text rather than through a JSON tree.
std::string ToJson(const ResponseGetTop& reply);
std::string ToJson(const ResponseUpdateName& reply);

}  // namespace tessera::leaderboard
