// An in-memory order-statistics index over the scores of one window, so that a position is
// answered in O(log n) instead of counting index rows in the database.
#pragma once

#include <cstdint>
#include <memory>

namespace tessera::leaderboard {

/// Multiset of (score, player) pairs answering "how many score higher than s". Not thread-safe.
class RankIndex {
public:
  RankIndex();
  ~RankIndex();
  RankIndex(RankIndex&&) noexcept;
  RankIndex& operator=(RankIndex&&) noexcept;

  /// Adds the player's score.
  void Insert(int64_t player, int32_t score);
  /// Moves the player from its old score to a new one.
  void Update(int64_t player, int32_t oldScore, int32_t newScore);
  /// Number of players whose score is strictly higher.
  int64_t CountAbove(int32_t score) const;
  int64_t Size() const;

private:
  struct Tree;
  std::unique_ptr<Tree> tree_;
};

}  // namespace tessera::leaderboard
