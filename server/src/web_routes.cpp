/*
 * Serves the public page's built-in files and two JSON endpoints. AddTo registers handlers that
 * hold this object's address, so it must outlive the router's use of them. A request first passes
 * Throttled, and only then reaches the rankings or the store. Boards turns the three rankings into
 * JSON, while Game goes from the query's id to a board entry, then to the kept replay, then to its
 * expansion. A StoreError from either lookup is logged and answered with 503.
 */
#include "web_routes.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "compression.hpp"
#include "form.hpp"
#include "game_expansion.hpp"
#include "log.hpp"
#include "web_files.hpp"

namespace tessera::leaderboard {

namespace {

using nlohmann::ordered_json;

constexpr std::size_t kPublicIdLength = 32;

// Accepts exactly 32 lowercase hex digits. Uppercase is refused rather than folded, as
// FindOnBoards compares ids byte for byte.
bool IsPublicId(std::string_view id) {
  return id.size() == kPublicIdLength && std::all_of(id.begin(), id.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

ordered_json EntryJson(const StoredEntry& entry) {
  return {{"id", entry.publicId},
          {"score", entry.score},
          {"name", entry.name},
          {"updateTime", entry.updateTime}};
}

ordered_json BoardJson(const std::vector<StoredEntry>& entries) {
  ordered_json list = ordered_json::array();
  for (const StoredEntry& entry : entries) list.push_back(EntryJson(entry));
  return list;
}

// Sets the body alone; status and content type stay at HttpReply's defaults.
HttpReply JsonReply(std::string body) {
  HttpReply reply;
  reply.body = std::move(body);
  return reply;
}

HttpReply Unavailable(const StoreError& error) {
  LogError("store", error.what());
  return ErrorReply(503, ResultCode::Unavailable, "The leaderboard is unavailable; try later.");
}

// Returns a pointer into `boards`, valid only while the caller keeps those vectors alive and
// unchanged. A player on several boards is found on the first one searched; null means on none.
const StoredEntry* FindOnBoards(const std::array<std::vector<StoredEntry>, 3>& boards,
                                std::string_view publicId) {
  for (const auto& board : boards) {
    for (const StoredEntry& entry : board) {
      if (entry.publicId == publicId) return &entry;
    }
  }
  return nullptr;
}

}  // namespace

WebRoutes::WebRoutes(Rankings& rankings, Store& store, const rules::Rules& rules,
                     const ClientLimits& limits, Metrics* metrics)
    : rankings_(rankings),
      store_(store),
      rules_(rules),
      addresses_(limits.addressPerMinute, limits.addressBurst),
      metrics_(metrics) {}

void WebRoutes::AddTo(Router& router) {
  for (const WebFile& file : WebFiles()) {
    // The handler captures a reference to the file, not a copy, so the storage behind WebFiles()
    // must last as long as the router.
    router.Add("GET", std::string(file.path), [this, &file](const HttpRequest& request) {
      if (auto throttled = Throttled(request)) return *throttled;
      HttpReply reply;
      reply.contentType = std::string(file.contentType);
      reply.body = std::string(file.body);
      return reply;
    });
  }
  router.Add("GET", "/api/leaderboards/boards", [this](const auto& r) { return Boards(r); });
  router.Add("GET", "/api/leaderboards/game", [this](const auto& r) { return Game(r); });
}

std::optional<HttpReply> WebRoutes::Throttled(const HttpRequest& request) {
  if (addresses_.Allow(request.remoteAddress)) return std::nullopt;
  if (metrics_) metrics_->RateLimited(request.path);
  return ErrorReply(429, ResultCode::TooManyRequests, "Too many requests; slow down.");
}

HttpReply WebRoutes::Boards(const HttpRequest& request) {
  if (auto throttled = Throttled(request)) return *throttled;
  try {
    const auto boards = rankings_.Boards();
    // Window's values serve as indexes into the array of three boards, so they must stay within 0
    // to 2.
    const ordered_json body = {
        {"today", BoardJson(boards[static_cast<std::size_t>(Window::Today)])},
        {"thisWeek", BoardJson(boards[static_cast<std::size_t>(Window::ThisWeek)])},
        {"allTime", BoardJson(boards[static_cast<std::size_t>(Window::AllTime)])}};
    return JsonReply(body.dump());
  } catch (const StoreError& error) {
    return Unavailable(error);
  }
}

// Only a player on a board has a game to show: the page reaches no one else, and a player the
// boards leave out (hidden, or never ranked) stays out of sight here too.
HttpReply WebRoutes::Game(const HttpRequest& request) {
  if (auto throttled = Throttled(request)) return *throttled;
  // One reply for three cases: a query that does not parse, no id field, and an id of the wrong
  // form.
  const HttpReply bad = ErrorReply(400, ResultCode::BadRequest, "id must be a player's public id.");
  const auto query = ParseForm(request.query);
  if (!query) return bad;
  const auto id = query->find("id");
  if (id == query->end() || !IsPublicId(id->second)) return bad;
  // Shared by a player on no board, a player without a kept game and a game that fails to expand,
  // so the caller cannot tell these apart.
  const HttpReply none = ErrorReply(404, ResultCode::NotFound, "No game is kept for this player.");
  try {
    const auto boards = rankings_.Boards();
    // `entry` points into `boards`, which must stay in scope until the name is written below.
    const StoredEntry* entry = FindOnBoards(boards, id->second);
    if (!entry) return none;
    const std::optional<KeptReplay> kept = store_.Kept(entry->publicId);
    if (!kept) return none;
    const std::optional<std::string> text = Inflate(kept->compressed, kMaxReplayBytes);
    // A failed inflate skips the expansion, so both failures end in the one check that follows.
    const std::optional<std::string> game = text ? ExpandGame(rules_, *text) : std::nullopt;
    if (!game) {
      LogError("kept-game", "a kept game of " + entry->publicId + " does not play back");
      return none;
    }
    // dump() escapes the name, so a quote in it cannot end the JSON string early.
    const ordered_json player = {{"id", entry->publicId}, {"name", entry->name}};
    // The expansion is spliced in as it stands rather than parsed again.
    return JsonReply(R"({"player":)" + player.dump() + R"(,"game":)" + *game + "}");
  } catch (const StoreError& error) {
    return Unavailable(error);
  }
}

}  // namespace tessera::leaderboard
