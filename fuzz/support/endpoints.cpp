// The endpoints over the in-memory store, and the promises every reply keeps.
#include "endpoints.hpp"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "base/leaderboard_records.hpp"
#include "require.hpp"

namespace tessera::leaderboard::fuzzing {
namespace {

using ::fuzzing::Require;

// A Wednesday noon, UTC: inside a day, a week and all time.
constexpr int64_t kNow = 1'704'283'200'000;

constexpr std::array<unsigned, 9> kStatuses = {200, 400, 404, 405, 413, 415, 422, 429, 431};

}  // namespace

Endpoints::Endpoints(ScorePolicy policy)
    : clock(kNow),
      hasher("a key only the fuzz targets use"),
      tickets(hasher.DerivedKey("tickets")),
      rankings(store, clock, hasher, RankingsOptions{}),
      replays(ShippedBoardRules()),
      handlers(rankings, replays, policy, ClientLimits{}, clock, tickets),
      router(handlers.MakeRouter()) {
    rankings.GetTop(kKnownDevice, kKnownDeviceScore);
}

void CheckReply(const HttpReply& reply, int storeChangesBefore, const MemoryStore& store) {
    Require(std::find(kStatuses.begin(), kStatuses.end(), reply.status) != kStatuses.end(),
            "a reply has a status the server never sends");
    const auto body = nlohmann::json::parse(reply.body, nullptr, false);
    Require(!body.is_discarded() && body.is_object(), "a reply's body is not a JSON object");
    // The game reads every reply it may get with its own records: a getTop's lists, or the code
    // and message of every other.
    const auto game = RecordJson::parse(reply.body, nullptr, false);
    try {
        if (body.contains("myScore")) game.get<tessera::ResponseGetTop>();
        else game.get<tessera::ResponseUpdateName>();
    } catch (const std::exception&) {
        Require(false, "the game cannot read a reply");
    }
    if (reply.status >= 400) {
        Require(body.contains("code") && body["code"].is_number_integer() && body.contains("message") &&
                    body["message"].is_string(),
                "an error reply lacks its code or message");
        Require(store.changes() == storeChangesBefore, "a refused request changed the store");
    }
    Require((reply.status == 405) == !reply.allow.empty(), "Allow is sent with a 405 and only then");
}

}  // namespace tessera::leaderboard::fuzzing
