// JSON for plain records over nlohmann::ordered_json: a record lists its fields once, in order,
// and they are written in that order and read by name.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

/// Inside a record: `ENGINE_JSON_FIELDS(PlayerScore, id, name, score)`. Missing keys keep their
/// defaults when read.
#define ENGINE_JSON_FIELDS(Type, ...)                                                           \
    template <class BasicJsonType>                                                              \
    friend void to_json(BasicJsonType& nlohmann_json_j, const Type& nlohmann_json_t) {          \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                \
    }                                                                                           \
    template <class BasicJsonType>                                                              \
    friend void from_json(const BasicJsonType& nlohmann_json_j, Type& nlohmann_json_t) {        \
        const Type nlohmann_json_default_obj{};                                                 \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__)) \
    }

struct JsonUtility {
    template <class T>
    static std::string ToJson(const T& record) {
        return Json(record).dump();
    }
    /// The record in `text`, or nothing when the text is not JSON or does not fit the record.
    template <class T>
    static std::optional<T> FromJson(const std::string& text) {
        Json j = Json::parse(text, nullptr, false);
        if (j.is_discarded()) return std::nullopt;
        try {
            return j.get<T>();
        } catch (const nlohmann::json::exception&) {
            return std::nullopt;
        }
    }
};

}  // namespace engine
