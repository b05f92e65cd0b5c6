// The local copy of the last top lists, in the preferences, so that the leaderboard can show them
// at once and when the server cannot be reached.
#include "leaderboard/my_game_utils.hpp"
#include "leaderboard/server_communication.hpp"

namespace tessera {
namespace {

constexpr const char* kCacheKey = "leaderboard";

// The player's own entry is the first one carrying this device's identifier.
void RenameFirstOwnEntry(std::optional<std::vector<PlayerScore>>& list, const std::string& newName) {
    if (!list) return;
    for (PlayerScore& entry : *list)
        if (entry.id == MyGameUtils::DEVICE_ID()) {
            entry.name = newName;
            return;
        }
}

}  // namespace

void ServerCommunication::SaveLeaderBoardToCached(const std::optional<ResponseGetTop>& leaderBoad) {
    if (!leaderBoad) return;
    try {
        PlayerPrefs::SetString(kCacheKey, Json(*leaderBoad).dump());
    } catch (const std::exception& e) {
        // A name that is not valid UTF-8 cannot be written; the last good copy stays.
        Log::Warn("leaderboard cache not written: ", e.what());
    }
}

std::optional<ResponseGetTop> ServerCommunication::GetLeaderBoardFromCached() const {
    const std::string text = PlayerPrefs::GetString(kCacheKey, "");
    if (text.empty()) return std::nullopt;
    try {
        return Json::parse(text).get<ResponseGetTop>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool ServerCommunication::IsHaveCache() const { return PlayerPrefs::HasKey(kCacheKey); }

void ServerCommunication::UpdateNamePlayerInCached(const std::string& newName) {
    std::optional<ResponseGetTop> cached = GetLeaderBoardFromCached();
    if (!cached) return;
    if (cached->myScore) cached->myScore->name = newName;
    RenameFirstOwnEntry(cached->topTopday, newName);
    RenameFirstOwnEntry(cached->topThisWeek, newName);
    RenameFirstOwnEntry(cached->topAllTime, newName);
    SaveLeaderBoardToCached(cached);
}

}  // namespace tessera
