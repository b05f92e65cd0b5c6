/*
 * Answers rank queries from an ordered set of (score, player) pairs, where a key's place in the
 * order gives the count without a walk over the entries.
 */
#include "rank_index.hpp"

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

#include <functional>
#include <limits>
#include <utility>

namespace tessera::leaderboard {

// libstdc++'s policy tree keeps subtree sizes in its nodes, which is exactly the augmented
// red-black tree a rank query needs.
struct RankIndex::Tree {
  using Key = std::pair<int32_t, int64_t>;
  __gnu_pbds::tree<Key, __gnu_pbds::null_type, std::less<Key>, __gnu_pbds::rb_tree_tag,
                   __gnu_pbds::tree_order_statistics_node_update>
      entries;
};

RankIndex::RankIndex() : tree_(std::make_unique<Tree>()) {}
RankIndex::~RankIndex() = default;
RankIndex::RankIndex(RankIndex&&) noexcept = default;
RankIndex& RankIndex::operator=(RankIndex&&) noexcept = default;

void RankIndex::Insert(int64_t player, int32_t score) { tree_->entries.insert({score, player}); }

// oldScore must be exactly the stored one: otherwise nothing is erased and the player can be
// counted twice.
void RankIndex::Update(int64_t player, int32_t oldScore, int32_t newScore) {
  tree_->entries.erase({oldScore, player});
  tree_->entries.insert({newScore, player});
}

// The largest player id sorts the key after the players with this score, so ties are not counted:
// with scores 50, 70, 70 and 90, CountAbove(70) is 4 - 3 = 1.
int64_t RankIndex::CountAbove(int32_t score) const {
  const auto atOrBelow = tree_->entries.order_of_key({score, std::numeric_limits<int64_t>::max()});
  return static_cast<int64_t>(tree_->entries.size() - atOrBelow);
}

int64_t RankIndex::Size() const { return static_cast<int64_t>(tree_->entries.size()); }

}  // namespace tessera::leaderboard
