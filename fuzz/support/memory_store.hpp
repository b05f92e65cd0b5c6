// A store held in memory, for driving the server's endpoints thousands of times a second: the
// same answers as the durable back ends, no file, no thread, and a count of the changes made so
// a caller can see that a refused request changed nothing.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "store.hpp"

namespace tessera::leaderboard::fuzzing {

class MemoryStore final : public Store {
public:
    ReportResult Record(const Report& report) override;
    std::vector<StoredEntry> Top(const Period& period, int count) override;
    bool Rename(const std::string& publicId, const std::string& name) override;
    std::optional<KeptReplay> Kept(const std::string& publicId) override;
    bool Hide(const std::string& publicId, bool hidden) override;
    bool Healthy() override { return true; }
    bool HoldsPlayers() override { return !periods_.empty(); }

    /// Records and renames so far; one that stores nothing new counts too.
    int changes() const { return changes_; }

private:
    struct Best {
        int32_t score;
        int64_t updateTime;
    };
    /// A period by its window and first day.
    using PeriodKey = std::pair<int, int64_t>;

    std::map<PeriodKey, std::map<std::string, Best>> periods_;
    std::map<std::string, std::string> names_;
    std::map<std::string, KeptReplay> kept_;
    std::map<std::string, std::string> games_;    // game hash -> its player
    std::map<std::string, std::string> tickets_;  // ticket -> its game
    std::set<std::string> hidden_;
    int changes_ = 0;
};

}  // namespace tessera::leaderboard::fuzzing
