/*
 * Writes the replies as JSON by appending to a single string, without building a document tree.
 * Strings, keys included, go through AppendString, so quoting and escaping happen in one place.
 * The helpers for lists and numbers write their own leading comma, so they can only follow another
 * member of the object.
 */
#include "records.hpp"

#include <cstdio>

namespace tessera::leaderboard {

namespace {

// Escapes what JSON requires; the texts are valid UTF-8 (names are checked when set) and pass
// through as they are.
void AppendString(std::string& out, std::string_view text) {
  out.push_back('"');
  for (const char c : text) {
    // char may be signed, which would make UTF-8 bytes from 0x80 up negative and send them into
    // the control character branch below.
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

void AppendEntry(std::string& out, const PlayerScore& entry) {
  out += '{';
  AppendKey(out, "id");
  AppendString(out, entry.id);
  out += ",\"score\":";
  out += std::to_string(entry.score);
  out += ",\"name\":";
  AppendString(out, entry.name);
  out += ",\"updateTime\":";
  out += std::to_string(entry.updateTime);
  out += '}';
}

void AppendList(std::string& out, std::string_view key, const std::vector<PlayerScore>& list) {
  out += ',';
  AppendKey(out, key);
  out += '[';
  // Commas go before every entry but the first, so an empty list comes out as [].
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) out += ',';
    AppendEntry(out, list[i]);
  }
  out += ']';
}

void AppendNumber(std::string& out, std::string_view key, int64_t value) {
  out += ',';
  AppendKey(out, key);
  out += std::to_string(value);
}

}  // namespace

std::string ToJson(const ResponseGetTop& reply) {
  std::string out;
  // A size estimate to save reallocations, not a limit: three lists of 50 reserve 256 + 120 * 150
  // = 18256 bytes, and longer text still fits by growing.
  out.reserve(256 +
              120 * (reply.topTopday.size() + reply.topThisWeek.size() + reply.topAllTime.size()));
  out += '{';
  AppendKey(out, "myScore");
  AppendEntry(out, reply.myScore);
  AppendNumber(out, "posToday", reply.posToday);
  AppendNumber(out, "posThisWeek", reply.posThisWeek);
  AppendNumber(out, "posAllTime", reply.posAllTime);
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

}  // namespace tessera::leaderboard
