/*
 * Turns parsed requests into replies for the leaderboard's endpoints. The three that take a device
 * id check the media type, the fields and the device's rate in that order, and touch scores or
 * issue tickets only after that. newGame and getTop are two halves of one exchange: the first
 * issues a ticket for a public id and a seed, the second replays the finished game and judges it
 * against that ticket. The rate limiters and the replay checker's memory are state shared by all
 * requests. A store failure during getTop or updateName arrives as a StoreError and becomes a 503.
 */
#include "handlers.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

#include "compression.hpp"
#include "form.hpp"
#include "json_body.hpp"
#include "log.hpp"
#include "names.hpp"

namespace tessera::leaderboard {

namespace {

HttpReply BadRequest(std::string message) {
  return ErrorReply(400, ResultCode::BadRequest, std::move(message));
}

// The store's own message goes to the log alone; the client gets a fixed text that shows nothing
// of the cause.
HttpReply Unavailable(const StoreError& error) {
  LogError("store", error.what());
  return ErrorReply(503, ResultCode::Unavailable, "The leaderboard is unavailable; try later.");
}

// A 422 carries the usual code and message, and the verdict's name for a program to read.
HttpReply Rejected(const ReplayCheck& check, int32_t claimed) {
  nlohmann::ordered_json body = {{"code", static_cast<int>(ResultCode::ReplayRejected)},
                                 {"message", VerdictMessage(check, claimed)},
                                 {"reason", VerdictName(check.verdict)}};
  // A negative failedMove means no single move is to blame, so the key is left out; move 0 is a
  // real index and is reported.
  if (check.failedMove >= 0) body["move"] = check.failedMove;
  HttpReply reply;
  reply.status = 422;
  reply.body = body.dump();
  return reply;
}

void LogCheck(const ReplayCheck& check, int64_t micros) {
  LogEvent("replay", {{"verdict", VerdictName(check.verdict)},
                      {"played", !check.remembered},
                      {"moves", check.moves},
                      {"score", check.score},
                      {"micros", micros}});
}

}  // namespace

// The rankings, replay checker, clock and ticket book are held by reference and must outlive this
// object. The kept-games limit is given per day but the limiter counts per minute: 1000 a day
// becomes about 0.69 a minute with a burst of 1000. The burst is at least 1, so that a daily limit
// below one can still let a game through.
Handlers::Handlers(Rankings& rankings, ReplayChecker& replays, ScorePolicy policy,
                   const ClientLimits& limits, const Clock& clock, const TicketBook& tickets,
                   TicketRules ticketRules, Metrics* metrics)
    : rankings_(rankings),
      replays_(replays),
      policy_(policy),
      devices_(limits.devicePerMinute, limits.deviceBurst),
      addresses_(limits.addressPerMinute, limits.addressBurst),
      ticketDevices_(limits.ticketsPerMinute, limits.ticketBurst),
      keptAddresses_(limits.keptPerAddressPerDay / (24 * 60),
                     std::max(1.0, limits.keptPerAddressPerDay)),
      clock_(clock),
      tickets_(tickets),
      ticketRules_(ticketRules),
      metrics_(metrics) {}

// The routes and the admission check capture this, so the Handlers object must outlive the router
// and stay where it is. getTop alone brings its own body limit, since it carries a replay.
Router Handlers::MakeRouter() {
  Router router;
  router.Add(
      "POST", "/api/leaderboards/getTop", [this](const auto& r) { return GetTop(r); },
      kMaxGetTopBodyBytes);
  router.Add("POST", "/api/leaderboards/newGame", [this](const auto& r) { return NewGame(r); });
  router.Add("PUT", "/api/leaderboards/updateName",
             [this](const auto& r) { return UpdateName(r); });
  router.Add("GET", "/healthz", [this](const auto& r) { return Health(r); });
  // An address past its rate is refused from the header: its body is never read or parsed.
  router.SetAdmission([this](const std::string& path, const std::string& address) {
    // The health check is tested first, so a probe is answered even when its address is past its
    // rate.
    return path == "/healthz" || addresses_.Allow(address);
  });
  return router;
}

// The device is limited by its public id, so the limiter's table holds no device ids either;
// the address was asked before the body was read.
std::optional<HttpReply> Handlers::Throttled(const HttpRequest& request,
                                             const std::string& deviceId) {
  if (devices_.Allow(rankings_.PublicId(deviceId))) return std::nullopt;
  if (metrics_) metrics_->RateLimited(request.path);
  return ErrorReply(429, ResultCode::TooManyRequests, "Too many requests; slow down.");
}

// The replay is checked after the device's rate, so a throttled device costs no replay work. A
// replay that fails ends in a 422 before the store is asked for the top list.
HttpReply Handlers::GetTop(const HttpRequest& request) {
  if (!IsMediaType(request.contentType, "application/x-www-form-urlencoded")) {
    return ErrorReply(415, ResultCode::UnsupportedMediaType,
                      "getTop takes an application/x-www-form-urlencoded form.");
  }
  const auto form = ParseForm(request.body);
  if (!form) return BadRequest("The form is malformed.");
  const auto device = form->find("device_id");
  const auto best = form->find("bestscore");
  if (device == form->end() || best == form->end()) {
    return BadRequest("The form needs device_id and bestscore.");
  }
  if (!IsValidDeviceId(device->second)) {
    return BadRequest("device_id must be 1 to 128 printable ASCII characters.");
  }
  const auto score = ParseScore(best->second);
  if (!score) return BadRequest("bestscore must be a whole number from 0 to 2147483647.");
  if (auto throttled = Throttled(request, device->second)) return *throttled;
  // Under the verified and proven policies a report ranks what its game proves (the verified
  // one only for a game on a ticket), and a report without a game ranks nothing new: 0 never
  // raises a stored best.
  int32_t ranked = policy_ == ScorePolicy::Open ? *score : 0;
  std::optional<ReplayCheck> check;
  std::optional<KeptReplay> kept;
  std::optional<ProvenGame> game;
  const std::string publicId = rankings_.PublicId(device->second);
  if (const auto replay = form->find("replay"); replay != form->end()) {
    const auto started = std::chrono::steady_clock::now();
    check = replays_.Check(publicId, replay->second, *score);
    // A stale ticket is judged by the store: a game already its player's comes back on it.
    std::optional<ReplayVerdict> fault;
    // Only a proven game has its ticket judged; one that failed its replay keeps the checker's own
    // verdict.
    if (check->Proven()) fault = TicketFault(publicId, *check);
    // A bad ticket replaces the verdict and so rejects the game below. A stale one leaves it
    // proven and travels on as a flag in ProvenGame.
    if (fault && *fault != ReplayVerdict::StaleTicket) check->verdict = *fault;
    const int64_t micros = std::chrono::duration_cast<std::chrono::microseconds>(
                               std::chrono::steady_clock::now() - started)
                               .count();
    // Logged and counted after the ticket is judged, so a bad ticket shows here. A refusal by the
    // store comes later and is not in these figures.
    LogCheck(*check, micros);
    if (metrics_) metrics_->ReplayChecked(check->verdict, !check->remembered, micros);
    if (!check->Proven()) return Rejected(*check, *score);
    // Under the open policy the claimed score stays ranked even when a replay came with it. Under
    // the verified policy a proven game of 500 without a ticket leaves ranked at 0, while one with
    // a ticket sets it to 500.
    const bool ranks = policy_ == ScorePolicy::Proven ||
                       (policy_ == ScorePolicy::Verified && !check->ticket.empty());
    if (ranks) ranked = check->score;
    // A game is kept when it could be its player's entry: played here for the first time,
    // scoring above nothing, and within its address's games for the day. The store keeps one
    // per player, the best.
    if (!check->remembered && check->score > 0 && keptAddresses_.Allow(request.remoteAddress)) {
      kept = KeptReplay{check->score, check->hash, Compress(replay->second)};
    }
    // An empty fault compares unequal to StaleTicket, so a good ticket or none at all gives false.
    game = ProvenGame{check->hash, check->ticket, fault == ReplayVerdict::StaleTicket};
  }
  try {
    GameRefusal refusal = GameRefusal::None;
    auto top = rankings_.GetTop(device->second, ranked, std::move(kept), game, &refusal);
    if (!top) {
      // This branch dereferences check, so it relies on the store refusing only requests that
      // passed a game. A refusal other than Taken or StaleTicket is reported as a used ticket.
      check->verdict = refusal == GameRefusal::Taken         ? ReplayVerdict::Taken
                       : refusal == GameRefusal::StaleTicket ? ReplayVerdict::StaleTicket
                                                             : ReplayVerdict::TicketUsed;
      return Rejected(*check, *score);
    }
    // A proven game that does not rank (no ticket under the verified policy) is still the
    // player's: their own entry shows it, the lists and positions do not.
    if (check && policy_ == ScorePolicy::Verified && top->myScore &&
        check->score > top->myScore->score)
      top->myScore->score = check->score;
    HttpReply reply;
    reply.body = ToJson(*top);
    // Remembered only once the store has answered: after a StoreError or a refusal the game is not
    // marked as seen, so a retry can still be kept as a first play.
    if (check) replays_.Remember(publicId, *check);
    return reply;
  } catch (const StoreError& error) {
    return Unavailable(error);
  }
}

std::optional<ReplayVerdict> Handlers::TicketFault(const std::string& publicId,
                                                   const ReplayCheck& check) const {
  if (check.ticket.empty()) return std::nullopt;
  const std::optional<int64_t> issued = tickets_.IssuedAt(publicId, check.seed, check.ticket);
  if (!issued) return ReplayVerdict::BadTicket;
  const int64_t age = clock_.NowMillis() - *issued;
  // Both bounds are inclusive. With the default rules a ticket passes from 60 seconds ahead of
  // this clock up to exactly seven days old.
  if (age < -ticketRules_.slackMillis || age > ticketRules_.maxAgeMillis) {
    return ReplayVerdict::StaleTicket;
  }
  // A game cannot have lasted longer than its ticket has existed. Tenths of a second times 100
  // give milliseconds: 3000 tenths are 300,000 ms, which is stale on a ticket 200,000 ms old with
  // 60,000 ms of slack, but passes at 240,000 ms.
  if (check.totalTenths * 100 > age + ticketRules_.slackMillis) return ReplayVerdict::StaleTicket;
  return std::nullopt;
}

HttpReply Handlers::NewGame(const HttpRequest& request) {
  if (!IsMediaType(request.contentType, "application/x-www-form-urlencoded")) {
    return ErrorReply(415, ResultCode::UnsupportedMediaType,
                      "newGame takes an application/x-www-form-urlencoded form.");
  }
  const auto form = ParseForm(request.body);
  if (!form) return BadRequest("The form is malformed.");
  const auto device = form->find("device_id");
  if (device == form->end()) return BadRequest("The form needs device_id.");
  if (!IsValidDeviceId(device->second)) {
    return BadRequest("device_id must be 1 to 128 printable ASCII characters.");
  }
  const std::string publicId = rankings_.PublicId(device->second);
  // Tickets have a limiter of their own, so starting games takes nothing from the device's
  // allowance for getTop and updateName.
  if (!ticketDevices_.Allow(publicId)) {
    return ErrorReply(429, ResultCode::TooManyRequests, "Too many new games; slow down.");
  }
  const uint64_t seed = TicketBook::DrawSeed();
  // A 64-bit seed needs at most 16 hex digits. to_chars writes no terminator and no leading zeros
  // (255 becomes "ff"), so the string is built from the returned end.
  char digits[17];
  const auto end = std::to_chars(digits, digits + sizeof digits, seed, 16).ptr;
  HttpReply reply;
  // The ticket is issued for the same public id and seed that TicketFault later hands to IssuedAt;
  // a game sent under another device or seed does not match them.
  reply.body = ToJson(ResponseNewGame{std::string(digits, end),
                                      tickets_.Issue(publicId, seed, clock_.NowMillis())});
  return reply;
}

HttpReply Handlers::UpdateName(const HttpRequest& request) {
  if (!IsMediaType(request.contentType, "application/json")) {
    return ErrorReply(415, ResultCode::UnsupportedMediaType,
                      "updateName takes an application/json body.");
  }
  const auto body = ParseJsonBody(request.body);
  if (!body || !body->is_object()) {
    return BadRequest("The body is not a JSON object with each key once.");
  }
  const auto device = body->find("device_id");
  const auto name = body->find("name");
  // Each end() test must come before its is_string(), because an end iterator cannot be
  // dereferenced.
  if (device == body->end() || !device->is_string() || name == body->end() || !name->is_string()) {
    return BadRequest("The body needs the strings device_id and name.");
  }
  const std::string& deviceId = device->get_ref<const std::string&>();
  if (!IsValidDeviceId(deviceId)) {
    return BadRequest("device_id must be 1 to 128 printable ASCII characters.");
  }
  // What gets stored is checked.name, the form CheckName returns, not the text the client sent.
  const NameCheck checked = CheckName(name->get_ref<const std::string&>());
  if (!checked.ok) return BadRequest(checked.reason);
  if (auto throttled = Throttled(request, deviceId)) return *throttled;
  try {
    if (!rankings_.UpdateName(deviceId, checked.name)) {
      return ErrorReply(404, ResultCode::UnknownDevice,
                        "This device has no score yet; open the leaderboard first.");
    }
  } catch (const StoreError& error) {
    return Unavailable(error);
  }
  HttpReply reply;
  reply.body = ToJson(ResponseUpdateName{0, "The name was changed."});
  return reply;
}

HttpReply Handlers::Health(const HttpRequest&) {
  if (!rankings_.Healthy()) {
    return ErrorReply(503, ResultCode::Unavailable, "The store does not answer.");
  }
  HttpReply reply;
  reply.body = R"({"status":"ok"})";
  return reply;
}

}  // namespace tessera::leaderboard
