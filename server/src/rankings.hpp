// The leaderboard's rules above the store: turning a report into the reply the game shows,
// keeping each window's top list briefly, and hiding other players' device ids.
#pragma once

#include <array>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/leaderboard_records.hpp"
#include "clock.hpp"
#include "public_id.hpp"
#include "store.hpp"

namespace tessera::leaderboard {

/// Tuning of the rankings.
struct RankingsOptions {
  /// Length of each top list; usually 50.
  int topCount = 50;
  /// How long a fetched top list is served before it is fetched again; 0 fetches every time.
  std::chrono::milliseconds topCacheTtl{1000};
};

/// Puts the requester's fresh entry into a top list that may be a little old: its stale entry
/// goes, the fresh one is placed by score (higher first) and update time (earlier first), and the
/// list is cut to `count` again. A list shorter than `count` held every player, so the entry
/// joins it whatever its score.
std::vector<StoredEntry> WithOwnEntry(std::vector<StoredEntry> top, const StoredEntry& own,
                                      std::size_t count);

class Rankings {
public:
  Rankings(Store& store, const Clock& clock, const IdHasher& hasher, RankingsOptions options);

  /// Records the device's best score (and its proven game, to keep when it beats the kept one)
  /// and answers its standings and the three top lists. A game the store refuses (`game`
  /// proven for another player, or its ticket used) records nothing: none is answered, with
  /// the reason in `refusal`. Throws StoreError when the store fails.
  std::optional<ResponseGetTop> GetTop(const std::string& deviceId, int32_t bestscore,
                                       std::optional<KeptReplay> replay = std::nullopt,
                                       std::optional<ProvenGame> game = std::nullopt,
                                       GameRefusal* refusal = nullptr);

  /// Sets a checked display name; false when the device is unknown. Throws StoreError.
  bool UpdateName(const std::string& deviceId, const std::string& name);

  /// The public id the lists show for a device.
  std::string PublicId(const std::string& deviceId) const { return hasher_.PublicId(deviceId); }

  bool Healthy() { return store_.Healthy(); }

private:
  struct CachedTop {
    Period period;
    std::vector<StoredEntry> entries;
    std::chrono::steady_clock::time_point fetched;
    bool valid = false;
  };

  std::vector<StoredEntry> TopWith(const Period& period, const StoredEntry& own);
  std::vector<PlayerScore> Shown(const std::vector<StoredEntry>& entries,
                                 const std::string& ownPublicId, const std::string& deviceId) const;

  Store& store_;
  const Clock& clock_;
  const IdHasher& hasher_;
  RankingsOptions options_;
  std::mutex cacheMutex_;
  std::array<CachedTop, 3> cache_;
};

}  // namespace tessera::leaderboard
