/*
 * Turns a device's report into its reply: the device id is hashed, the report goes to the store,
 * and the standings that come back are merged into one top list per window. Those lists come from
 * a small cache with one slot per window, shared by all requests and guarded by cacheMutex_.
 * Cached entries hold public ids; the caller's device id is put in only on the copy made for its
 * reply. A rename goes to the store first and then into the cached lists.
 */
#include "rankings.hpp"

#include <algorithm>

#include "names.hpp"

namespace tessera::leaderboard {

namespace {

// The public id settles full ties, so the order is total. The lists from the store must already be
// in this order, since WithOwnEntry searches them by halving.
bool RanksBefore(const StoredEntry& a, const StoredEntry& b) {
  if (a.score != b.score) return a.score > b.score;
  if (a.updateTime != b.updateTime) return a.updateTime < b.updateTime;
  return a.publicId < b.publicId;
}

bool SamePeriod(const Period& a, const Period& b) {
  return a.window == b.window && a.firstDay == b.firstDay;
}

}  // namespace

// With count 3 and scores 90, 80, 70, a new 75 goes in third and the 70 is cut. A new 60 would
// land at the end of a full list, so it is left out, unless the list was short or the player's old
// entry has just made room.
std::vector<StoredEntry> WithOwnEntry(std::vector<StoredEntry> top, const StoredEntry& own,
                                      std::size_t count) {
  const bool complete = top.size() < count;
  const auto stale = std::find_if(top.begin(), top.end(), [&](const StoredEntry& entry) {
    return entry.publicId == own.publicId;
  });
  const bool wasListed = stale != top.end();
  if (wasListed) top.erase(stale);
  const auto place = std::lower_bound(top.begin(), top.end(), own, RanksBefore);
  if (complete || wasListed || place != top.end()) top.insert(place, own);
  if (top.size() > count) top.resize(count);
  return top;
}

Rankings::Rankings(Store& store, const Clock& clock, const IdHasher& hasher,
                   RankingsOptions options)
    : store_(store), clock_(clock), hasher_(hasher), options_(options) {}

// The requester's entry is written into the kept list too, so one node's lists never lag its
// own writes; only other nodes' writes wait for the next fetch.
std::vector<StoredEntry> Rankings::TopWith(const Period& period, const StoredEntry& own) {
  // A negative topCount becomes 0 here; cast directly, it would turn into a huge size.
  const auto count = static_cast<std::size_t>(std::max(0, options_.topCount));
  const auto now = std::chrono::steady_clock::now();
  CachedTop& slot = cache_[static_cast<std::size_t>(period.window)];
  {
    std::lock_guard lock(cacheMutex_);
    // The period is compared as well as the age, so a list from yesterday is not served after the
    // day changes, however fresh it is.
    if (slot.valid && SamePeriod(slot.period, period) &&
        now - slot.fetched < options_.topCacheTtl) {
      slot.entries = WithOwnEntry(std::move(slot.entries), own, count);
      return slot.entries;
    }
  }
  // The store is queried without the lock, so a slow fetch does not hold up requests that the
  // cache can answer.
  std::vector<StoredEntry> entries =
      WithOwnEntry(store_.Top(period, options_.topCount), own, count);
  std::lock_guard lock(cacheMutex_);
  slot = {period, entries, now, true};
  return entries;
}

std::vector<PlayerScore> Rankings::Shown(const std::vector<StoredEntry>& entries,
                                         const std::string& ownPublicId,
                                         const std::string& deviceId) const {
  std::vector<PlayerScore> shown;
  shown.reserve(entries.size());
  for (const StoredEntry& entry : entries) {
    const bool own = entry.publicId == ownPublicId;
    shown.push_back({own ? deviceId : entry.publicId, entry.score, entry.name, entry.updateTime});
  }
  return shown;
}

std::optional<ResponseGetTop> Rankings::GetTop(const std::string& deviceId, int32_t bestscore,
                                               std::optional<KeptReplay> replay,
                                               std::optional<ProvenGame> game,
                                               GameRefusal* refusal) {
  // The time is read once, so the report's timestamp and its periods agree even when a request
  // straddles midnight.
  const int64_t now = clock_.NowMillis();
  const std::string publicId = hasher_.PublicId(deviceId);
  const Report report{publicId,          bestscore,      now, PeriodsAt(now), DefaultPlayerName(),
                      std::move(replay), std::move(game)};
  const ReportResult result = store_.Record(report);
  if (refusal) *refusal = result.refusal;
  // A refused report returns before any list is touched, so it leaves no trace in the cache.
  if (result.refusal != GameRefusal::None) return std::nullopt;

  std::array<std::vector<PlayerScore>, 3> lists;
  for (const Window window : kWindows) {
    const auto w = static_cast<std::size_t>(window);
    const Standing& standing = result.standings[w];
    // The name is the one the store answered with, not the default generated for the report.
    const StoredEntry own{publicId, standing.score, result.name, standing.updateTime};
    lists[w] = Shown(TopWith(report.periods[w], own), publicId, deviceId);
  }
  const Standing& allTime = result.standings[static_cast<std::size_t>(Window::AllTime)];
  ResponseGetTop reply;
  reply.myScore = PlayerScore{deviceId, allTime.score, result.name, allTime.updateTime};
  reply.posToday = result.standings[static_cast<std::size_t>(Window::Today)].position;
  reply.posThisWeek = result.standings[static_cast<std::size_t>(Window::ThisWeek)].position;
  reply.posAllTime = allTime.position;
  reply.topTopday = std::move(lists[static_cast<std::size_t>(Window::Today)]);
  reply.topThisWeek = std::move(lists[static_cast<std::size_t>(Window::ThisWeek)]);
  reply.topAllTime = std::move(lists[static_cast<std::size_t>(Window::AllTime)]);
  return reply;
}

bool Rankings::UpdateName(const std::string& deviceId, const std::string& name) {
  const std::string publicId = hasher_.PublicId(deviceId);
  if (!store_.Rename(publicId, name)) return false;
  // This node's lists show the new name at once; other nodes catch up within the cache time.
  std::lock_guard lock(cacheMutex_);
  // Names play no part in the order, so entries are changed in place without sorting again.
  for (CachedTop& slot : cache_) {
    for (StoredEntry& entry : slot.entries) {
      if (entry.publicId == publicId) entry.name = name;
    }
  }
  return true;
}

}  // namespace tessera::leaderboard
