/*
 * Parses a request body while a callback watches the keys, because nlohmann's parser by itself
 * settles on one of two equal keys and reports nothing.
 */
#include "json_body.hpp"

#include <set>
#include <string>
#include <vector>

namespace tessera::leaderboard {

std::optional<nlohmann::json> ParseJsonBody(std::string_view body) {
  using json = nlohmann::json;
  // The keys seen so far in each object still open, innermost last.
  std::vector<std::set<std::string>> open;
  bool duplicate = false;
  const json::parser_callback_t watch = [&](int, json::parse_event_t event, json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start: open.emplace_back(); break;
      case json::parse_event_t::object_end:
        if (!open.empty()) open.pop_back();
        break;
      // In {"a":1,"a":2} the second insert fails and marks the body; {"a":{"a":1}} passes, since
      // the inner object has its own set.
      case json::parse_event_t::key:
        if (!open.empty() && !open.back().insert(parsed.get<std::string>()).second) {
          duplicate = true;
        }
        break;
      default: break;
    }
    return true;
  };
  json parsed = json::parse(body, watch, false);
  if (parsed.is_discarded() || duplicate) return std::nullopt;
  return parsed;
}

}  // namespace tessera::leaderboard
