// The leaderboard records' ordering, text form and JSON.
#include "base/leaderboard_records.hpp"

#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace tessera {
namespace {

using Json = RecordJson;

// Every reader below reports a bad value through this, so callers get std::invalid_argument naming
// the key.
[[noreturn]] void Unreadable(std::string_view key, std::string_view want) {
    throw std::invalid_argument("\"" + std::string(key) + "\" is not " + std::string(want));
}

// Leaves `out` alone when the key is missing, and writes it only after the type and range checks
// pass. A number with a fraction part, even 3.0, is not an integer here.
template <class Int>
void ReadInt(const Json& j, const char* key, Int& out) {
    const auto found = j.find(key);
    if (found == j.end()) return;
    if (!found->is_number_integer()) Unreadable(key, "an integer");
    // Unsigned values are checked before any signed conversion, because one above the int64_t
    // maximum would wrap to a negative number and could pass as in range. For an int32_t field,
    // 2147483648 exceeds 2147483647 and is refused.
    if (found->is_number_unsigned()) {
        const auto v = found->get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<Int>::max())) Unreadable(key, "in range");
        out = static_cast<Int>(v);
        return;
    }
    const auto v = found->get<int64_t>();
    if (v < std::numeric_limits<Int>::min() || v > std::numeric_limits<Int>::max()) Unreadable(key, "in range");
    out = static_cast<Int>(v);
}

// A null is refused like any other value that is not a string; only a missing key keeps the
// default.
void ReadString(const Json& j, const char* key, std::string& out) {
    const auto found = j.find(key);
    if (found == j.end()) return;
    if (!found->is_string()) Unreadable(key, "a text");
    out = found->get<std::string>();
}

// Needed because find() on an array or a number simply finds nothing, so such a value would
// otherwise read as a record of defaults.
void RequireObject(const Json& j) {
    if (!j.is_object()) throw std::invalid_argument("not an object");
}

template <class T>
void ReadOptional(const Json& j, const char* key, std::optional<T>& out) {
    const auto found = j.find(key);
    if (found == j.end() || found->is_null()) return;
    // Checked here so that a wrong type raises std::invalid_argument rather than the JSON
    // library's own type_error. A single entry needs no such check, as its from_json calls
    // RequireObject.
    if constexpr (std::is_same_v<T, std::vector<PlayerScore>>) {
        if (!found->is_array()) Unreadable(key, "a list");
    }
    out = found->get<T>();
}

template <class T>
Json OrNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json(nullptr);
}

// Escapes what JSON requires; the texts are valid UTF-8 (names are checked when set) and pass
// through as they are.
void AppendString(std::string& out, std::string_view text) {
    out.push_back('"');
    for (const char c : text) {
        // Where char is signed, the bytes of a multi-byte UTF-8 character are negative and would
        // fall below 0x20; the cast keeps them out of the escape branch.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
}

void AppendKey(std::string& out, std::string_view key) {
    AppendString(out, key);
    out.push_back(':');
}

// Writes the same keys in the same order as to_json for PlayerScore; a change to one must be made
// in the other.
void AppendEntry(std::string& out, const std::optional<PlayerScore>& entry) {
    if (!entry) {
        out += "null";
        return;
    }
    out += '{';
    AppendKey(out, "id");
    AppendString(out, entry->id);
    out += ",\"score\":";
    out += std::to_string(entry->score);
    out += ",\"name\":";
    AppendString(out, entry->name);
    out += ",\"updateTime\":";
    out += std::to_string(entry->updateTime);
    out += '}';
}

// Puts the comma before its key, as AppendNumber does, so both can only follow a member already
// written. An empty list gives [] and an absent one null, which read back as different values.
void AppendList(std::string& out, std::string_view key, const std::optional<std::vector<PlayerScore>>& list) {
    out += ',';
    AppendKey(out, key);
    if (!list) {
        out += "null";
        return;
    }
    out += '[';
    for (std::size_t i = 0; i < list->size(); ++i) {
        if (i > 0) out += ',';
        AppendEntry(out, (*list)[i]);
    }
    out += ']';
}

void AppendNumber(std::string& out, std::string_view key, int64_t value) {
    out += ',';
    AppendKey(out, key);
    out += std::to_string(value);
}

std::size_t Entries(const std::optional<std::vector<PlayerScore>>& list) { return list ? list->size() : 0; }

}  // namespace

std::string ToJson(const ResponseGetTop& reply) {
    std::string out;
    // An estimate that saves regrowing the text: three lists of 50 entries reserve 256 + 120 × 150
    // = 18,256 bytes. Longer names only cost another allocation.
    out.reserve(256 + 120 * (Entries(reply.topTopday) + Entries(reply.topThisWeek) + Entries(reply.topAllTime)));
    out += '{';
    AppendKey(out, "myScore");
    AppendEntry(out, reply.myScore);
    AppendNumber(out, "posToday", reply.posToday);
    AppendNumber(out, "posThisWeek", reply.posThisWeek);
    AppendNumber(out, "posAllTime", reply.posAllTime);
    // The key is spelled as in to_json and from_json below; all three must agree for the reply to
    // read back.
    AppendList(out, "topTopday", reply.topTopday);
    AppendList(out, "topThisWeek", reply.topThisWeek);
    AppendList(out, "topAllTime", reply.topAllTime);
    out += '}';
    return out;
}

std::string ToJson(const ResponseUpdateName& reply) {
    std::string out = "{";
    AppendKey(out, "code");
    out += std::to_string(reply.code);
    out += ',';
    AppendKey(out, "message");
    AppendString(out, reply.message);
    out += '}';
    return out;
}

std::string ToJson(const ResponseNewGame& reply) {
    std::string out = "{";
    AppendKey(out, "seed");
    AppendString(out, reply.seed);
    out += ',';
    AppendKey(out, "ticket");
    AppendString(out, reply.ticket);
    out += '}';
    return out;
}

// Orders higher scores first: 300 against 200 gives -1. Equal scores compare as 0 whatever their
// names or times, and comparing instead of subtracting cannot overflow.
int PlayerScore::CompareTo(const PlayerScore& other) const {
    if (score > other.score) return -1;
    return score < other.score ? 1 : 0;
}

std::string MyScore::ToString() const { return name + " " + std::to_string(score); }

void to_json(Json& j, const BodyUpdateName& r) { j = Json{{"device_id", r.device_id}, {"name", r.name}}; }

// Unlike the readers below, value() overwrites the field with an empty string when the key is
// missing. A body that is not an object, or a value that is not a string, throws the JSON
// library's type_error.
void from_json(const Json& j, BodyUpdateName& r) {
    r.device_id = j.value("device_id", std::string());
    r.name = j.value("name", std::string());
}

void to_json(Json& j, const PlayerScore& r) {
    j = Json{{"id", r.id}, {"score", r.score}, {"name", r.name}, {"updateTime", r.updateTime}};
}

// Fields are filled one after another, so a throw can leave `r` partly read. The list and
// own-entry readers reach this through get<T>(), which starts from a fresh record.
void from_json(const Json& j, PlayerScore& r) {
    RequireObject(j);
    ReadString(j, "id", r.id);
    ReadInt(j, "score", r.score);
    ReadString(j, "name", r.name);
    ReadInt(j, "updateTime", r.updateTime);
}

// Builds the tree form of what ToJson writes directly; a new field belongs in both and in
// from_json.
void to_json(Json& j, const ResponseGetTop& r) {
    j = Json{{"myScore", OrNull(r.myScore)},      {"posToday", r.posToday},
             {"posThisWeek", r.posThisWeek},      {"posAllTime", r.posAllTime},
             {"topTopday", OrNull(r.topTopday)},  {"topThisWeek", OrNull(r.topThisWeek)},
             {"topAllTime", OrNull(r.topAllTime)}};
}

void from_json(const Json& j, ResponseGetTop& r) {
    RequireObject(j);
    ReadOptional(j, "myScore", r.myScore);
    ReadInt(j, "posToday", r.posToday);
    ReadInt(j, "posThisWeek", r.posThisWeek);
    ReadInt(j, "posAllTime", r.posAllTime);
    ReadOptional(j, "topTopday", r.topTopday);
    ReadOptional(j, "topThisWeek", r.topThisWeek);
    ReadOptional(j, "topAllTime", r.topAllTime);
}

void to_json(Json& j, const ResponseNewGame& r) { j = Json{{"seed", r.seed}, {"ticket", r.ticket}}; }

void from_json(const Json& j, ResponseNewGame& r) {
    RequireObject(j);
    ReadString(j, "seed", r.seed);
    ReadString(j, "ticket", r.ticket);
}

void to_json(Json& j, const ResponseUpdateName& r) { j = Json{{"code", r.code}, {"message", r.message}}; }

void from_json(const Json& j, ResponseUpdateName& r) {
    RequireObject(j);
    ReadInt(j, "code", r.code);
    ReadString(j, "message", r.message);
}

void to_json(Json& j, const MyScore& r) {
    j = Json{{"name", r.name}, {"id", r.id}, {"score", r.score}, {"updateTime", r.updateTime}};
}

// updateTime is 32-bit here, so ReadInt applies a narrower range than for PlayerScore.
void from_json(const Json& j, MyScore& r) {
    RequireObject(j);
    ReadString(j, "name", r.name);
    ReadString(j, "id", r.id);
    ReadInt(j, "score", r.score);
    ReadInt(j, "updateTime", r.updateTime);
}

}  // namespace tessera
