// The records of the leaderboard exchange: what the game sends to the leaderboard server and what
// it answers. Field names are the JSON keys and form field names of the exchange.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tessera {

/// The request for the top lists: sent as a form.
struct BodyGetTop {
    std::string device_id;
    int32_t bestscore = 0;
    /// The record of the game that set `bestscore`, for the server to play again; none for a best
    /// from before games were recorded.
    std::optional<std::string> replay = std::nullopt;
};

/// The request for a new display name: sent as JSON.
struct BodyUpdateName {
    std::string device_id;
    std::string name;
};

/// The reply to newGame: a seed the server drew for the game about to start (lower-case hex) and
/// the ticket it was handed out with, which the game's record carries back.
struct ResponseNewGame {
    std::string seed;
    std::string ticket;
};

/// One leaderboard entry.
struct PlayerScore {
    /// The requester's own device id on its own entries, else a public id.
    std::string id;
    /// The entry's score in its list's window.
    int32_t score = 0;
    std::string name;
    /// Milliseconds since the epoch at which the entry reached its score; the game carries and
    /// caches it and never interprets it.
    int64_t updateTime = 0;

    /// −1 when this entry scores higher than `other`, 1 when lower, 0 when equal.
    int CompareTo(const PlayerScore& other) const;
};

/// The reply to getTop. An absent own entry or list is none; the positions default to 0.
struct ResponseGetTop {
    std::optional<PlayerScore> myScore;
    int32_t posToday = 0;
    int32_t posThisWeek = 0;
    int32_t posAllTime = 0;
    std::optional<std::vector<PlayerScore>> topTopday;
    std::optional<std::vector<PlayerScore>> topThisWeek;
    std::optional<std::vector<PlayerScore>> topAllTime;
};

/// The reply to updateName, and the body of every error reply; the game reads neither field.
struct ResponseUpdateName {
    int32_t code = 0;
    std::string message;
};

/// A score with a text form ("name score").
struct MyScore {
    std::string name;
    std::string id;
    int32_t score = 0;
    int32_t updateTime = 0;

    std::string ToString() const;
};

/// The replies as compact JSON text with the keys in field order, an absent entry or list as null:
/// what the server answers. A getTop reply is built on every request, so it is written straight
/// to text rather than through a JSON tree; it reads back as the record it was written from.
std::string ToJson(const ResponseGetTop& reply);
std::string ToJson(const ResponseUpdateName& reply);
std::string ToJson(const ResponseNewGame& reply);

/// The JSON the records are written in and read from, keys kept in the order written.
using RecordJson = nlohmann::ordered_json;

// Written with the keys in field order; read strictly: a key of the wrong type, or an integer out of
// its field's range, makes the whole text unreadable (std::invalid_argument). Missing keys keep
// their defaults, unknown keys are skipped, and a null own entry or list reads as none.
// A request's body: missing keys are empty.
void to_json(RecordJson& j, const BodyUpdateName& r);
void from_json(const RecordJson& j, BodyUpdateName& r);
void to_json(RecordJson& j, const PlayerScore& r);
void from_json(const RecordJson& j, PlayerScore& r);
void to_json(RecordJson& j, const ResponseGetTop& r);
void from_json(const RecordJson& j, ResponseGetTop& r);
void to_json(RecordJson& j, const ResponseUpdateName& r);
void from_json(const RecordJson& j, ResponseUpdateName& r);
void to_json(RecordJson& j, const ResponseNewGame& r);
void from_json(const RecordJson& j, ResponseNewGame& r);
void to_json(RecordJson& j, const MyScore& r);
void from_json(const RecordJson& j, MyScore& r);

}  // namespace tessera
