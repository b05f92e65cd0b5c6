// The in-memory store's rankings: per period, each player's best and when it was first reached.
#include "memory_store.hpp"

#include <algorithm>

namespace tessera::leaderboard::fuzzing {

// A report passes the game checks before anything is written, so a refusal returns with every map
// and changes_ as they were. A report without a game skips those checks and is always stored.
ReportResult MemoryStore::Record(const Report& report) {
    ReportResult result;
    if (report.game) {
        // The stale and used ticket cases need a game no one owns yet, so a player may send their
        // own game again with its old ticket and still be ranked.
        const auto owner = games_.find(report.game->hash);
        if (owner != games_.end() && owner->second != report.publicId) {
            result.refusal = GameRefusal::Taken;
        } else if (owner == games_.end() && report.game->staleTicket) {
            result.refusal = GameRefusal::StaleTicket;
        } else if (owner == games_.end() && !report.game->ticket.empty() && tickets_.contains(report.game->ticket)) {
            result.refusal = GameRefusal::TicketUsed;
        }
        if (result.refusal != GameRefusal::None) return result;
        games_.try_emplace(report.game->hash, report.publicId);
        if (!report.game->ticket.empty()) tickets_.try_emplace(report.game->ticket, report.game->hash);
    }
    ++changes_;
    // try_emplace leaves an existing name alone, so the default name counts only on a player's
    // first report and a rename survives later ones.
    result.name = names_.try_emplace(report.publicId, report.defaultName).first->second;
    for (const Window window : kWindows) {
        const auto w = static_cast<std::size_t>(window);
        const Period& period = report.periods[w];
        auto& players = periods_[{static_cast<int>(period.window), period.firstDay}];
        auto [it, fresh] = players.try_emplace(report.publicId, Best{report.score, report.nowMillis});
        // Strictly greater: repeating the best keeps the time it was first reached, which decides
        // ties in Top.
        if (!fresh && report.score > it->second.score) it->second = {report.score, report.nowMillis};
        // The standing describes the stored best, not this report: a player at 120 who reports 90
        // is still ranked by 120.
        const int32_t best = it->second.score;
        // Equal scores share a rank, since only strictly higher ones count: 50, 40 and 40 rank 1,
        // 2 and 2. Hidden players push no one down.
        const auto higher = std::count_if(players.begin(), players.end(), [&](const auto& entry) {
            return entry.second.score > best && !hidden_.contains(entry.first);
        });
        result.standings[w] = {best, it->second.updateTime, static_cast<int32_t>(1 + higher)};
    }
    if (report.replay) {
        auto [it, fresh] = kept_.try_emplace(report.publicId, *report.replay);
        if (!fresh && report.replay->score > it->second.score) it->second = *report.replay;
    }
    return result;
}

// A period nobody has reported in gives an empty list. Names need no check, because Record stores
// a player's name before adding them to a period.
std::vector<StoredEntry> MemoryStore::Top(const Period& period, int count) {
    std::vector<StoredEntry> top;
    const auto found = periods_.find({static_cast<int>(period.window), period.firstDay});
    if (found == periods_.end()) return top;
    for (const auto& [publicId, best] : found->second)
        if (!hidden_.contains(publicId)) top.push_back({publicId, best.score, names_[publicId], best.updateTime});
    // The id settles what score and time leave equal, so the order is the same on every run.
    std::sort(top.begin(), top.end(), [](const StoredEntry& a, const StoredEntry& b) {
        if (a.score != b.score) return a.score > b.score;
        if (a.updateTime != b.updateTime) return a.updateTime < b.updateTime;
        return a.publicId < b.publicId;
    });
    // Clamped before the cast, as a negative count would otherwise become a huge limit and return
    // everyone.
    const auto limit = static_cast<std::size_t>(std::max(0, count));
    if (top.size() > limit) top.resize(limit);
    return top;
}

bool MemoryStore::Rename(const std::string& publicId, const std::string& name) {
    const auto found = names_.find(publicId);
    if (found == names_.end()) return false;
    ++changes_;
    found->second = name;
    return true;
}

// Hiding keeps the player's scores and name, so showing them again restores their place. An
// unknown id returns false and counts no change.
bool MemoryStore::Hide(const std::string& publicId, bool hidden) {
    if (!names_.contains(publicId)) return false;
    ++changes_;
    if (hidden) {
        hidden_.insert(publicId);
    } else {
        hidden_.erase(publicId);
    }
    return true;
}

std::optional<KeptReplay> MemoryStore::Kept(const std::string& publicId) {
    const auto found = kept_.find(publicId);
    if (found == kept_.end()) return std::nullopt;
    return found->second;
}

}  // namespace tessera::leaderboard::fuzzing
