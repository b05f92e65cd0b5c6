// The leaderboard service: the exchanges with the leaderboard server and the local copy of
// the last top lists. Created on first use; lives until the application quits.
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/leaderboard_records.hpp"
#include "platform/core/persistent_lazy_singleton.hpp"
#include "platform/engine.hpp"

namespace tessera {

class ServerCommunication : public engine::PersistentLazySingleton<ServerCommunication> {
public:
    static constexpr const char* kObjectName = "ServerCommunication";

    using GetTopSucceeded = std::function<void(std::optional<ResponseGetTop>)>;
    using UpdateNameSucceeded = std::function<void(std::optional<ResponseUpdateName>)>;
    using NewGameSucceeded = std::function<void(std::optional<ResponseNewGame>)>;
    using Failed = std::function<void(std::string)>;

    /// Starts a getTop exchange and returns at once; one of the callbacks (either may be empty)
    /// is called later, on the main thread.
    void GetTopPlayer(BodyGetTop bodyGetTop, GetTopSucceeded callbackOnSuccess, Failed callbackOnFail);
    /// Starts an updateName exchange, the same way.
    void UpdatePlayerName(BodyUpdateName bodyUpdateName, UpdateNameSucceeded callbackOnSuccess, Failed callbackOnFail);

    /// Asks for a seed and ticket for the device's next game (a form POST), the same way.
    void NewGame(std::string deviceId, NewGameSucceeded callbackOnSuccess, Failed callbackOnFail);

    /// The cache of the last successful getTop, kept in the preferences under "leaderboard".
    void SaveLeaderBoardToCached(const std::optional<ResponseGetTop>& leaderBoad);
    std::optional<ResponseGetTop> GetLeaderBoardFromCached() const;
    bool IsHaveCache() const;
    /// Puts `newName` as the player's own name into the cached record.
    void UpdateNamePlayerInCached(const std::string& newName);

    /// The exchanges themselves: a form POST and a JSON PUT, each a routine on this object that
    /// ends after its one callback.
    void SendRequestBodyGetTop(std::string url, BodyGetTop bodyGetTop, GetTopSucceeded callbackOnSuccess,
                               Failed callbackOnFail);
    void SendRequestUpdateName(std::string url, BodyUpdateName bodyUpdateName, UpdateNameSucceeded callbackOnSuccess,
                               Failed callbackOnFail);
    Routine RequestRoutineBodyGetTop(std::string url, BodyGetTop bodyGetTop, GetTopSucceeded callbackOnSuccess,
                                     Failed callbackOnFail);
    Routine RequestRoutineBodyUpdateName(std::string url, BodyUpdateName bodyUpdateName,
                                         UpdateNameSucceeded callbackOnSuccess, Failed callbackOnFail);
    Routine RequestRoutineNewGame(std::string url, std::string deviceId, NewGameSucceeded callbackOnSuccess,
                                  Failed callbackOnFail);

    /// Whether a failure's text is the server's answer with an error status (a 429 for too many
    /// requests, a 5xx) rather than no connection, a time-out or a reply that is not a record.
    static bool IsRefusal(const std::string& errorMessage);
    /// A failure's text as the log may hold it: one line, and a long one (a reply's whole body)
    /// cut at a character's boundary to its first bytes, followed by its length.
    static std::string LogExcerpt(std::string_view text);

    /// A reply text as a record: an empty text is none; a text that is not a JSON object of the
    /// record's shape, or a success callback that throws, ends in `callbackOnFail(data)`.
    template <class T>
    static void ParseResponse(const std::string& data, std::function<void(std::optional<T>)> callbackOnSuccess,
                              Failed callbackOnFail) {
        try {
            std::optional<T> record;
            if (!data.empty()) record = engine::Json::parse(data).template get<T>();
            if (callbackOnSuccess) callbackOnSuccess(std::move(record));
        } catch (const std::exception&) {
            if (callbackOnFail) callbackOnFail(data);
        }
    }
};

}  // namespace tessera
