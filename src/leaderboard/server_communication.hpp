// The leaderboard service: the two exchanges with the leaderboard server and the local copy of
// the last top lists. Created on first use; lives until the application quits.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "leaderboard/leaderboard_records.hpp"
#include "platform/core/persistent_lazy_singleton.hpp"

namespace tessera {

class ServerCommunication : public PersistentLazySingleton<ServerCommunication> {
public:
    using GetTopSucceeded = std::function<void(std::optional<ResponseGetTop>)>;
    using UpdateNameSucceeded = std::function<void(std::optional<ResponseUpdateName>)>;
    using Failed = std::function<void(std::string)>;

    /// Starts a getTop exchange and returns at once; one of the callbacks (either may be empty)
    /// is called later, on the main thread.
    void GetTopPlayer(BodyGetTop bodyGetTop, GetTopSucceeded callbackOnSuccess, Failed callbackOnFail);
    /// Starts an updateName exchange, the same way.
    void UpdatePlayerName(BodyUpdateName bodyUpdateName, UpdateNameSucceeded callbackOnSuccess, Failed callbackOnFail);

    /// The cache of the last successful getTop, kept in the preferences under "leaderboard".
    void SaveLeaderBoardToCached(const std::optional<ResponseGetTop>& leaderBoad);
    std::optional<ResponseGetTop> GetLeaderBoardFromCached() const;
    bool IsHaveCache() const;
    /// Puts `newName` as the player's own name into the cached record.
    void UpdateNamePlayerInCached(const std::string& newName);
};

}  // namespace tessera
