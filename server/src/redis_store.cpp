#include "redis_store.hpp"

#include <hiredis/hiredis.h>
#include <openssl/sha.h>

#include <algorithm>
#include <charconv>
#include <set>
#include <string_view>
#include <sys/time.h>

namespace tessera::leaderboard {

namespace {

// Day and week sets outlive their window by an hour, so a request that was timed just before
// the boundary still finds its period.
constexpr int64_t kExpiryGraceSeconds = 3600;
// A tie at the end of a top list is settled by update time; past this many tied players the
// rest of the tie is left in Redis' own order.
constexpr int kMaxTiedFetched = 10'000;
// Two seconds, applied to connecting and again to each later read or write on the socket.
constexpr timeval kTimeout{2, 0};

// A report in one round trip, run atomically by Redis. KEYS: names, the three score sets, the
// three update-time hashes (day, week, all time), the kept replays and their proofs, the proven
// games (hash -> public id), the tickets (ticket -> game hash) and the hidden players. ARGV:
// public id, score, now (ms), default name, day and week expiry (s), then the kept replay's score
// (empty for none), hash and compressed text, then the proven game's hash (empty for none) and
// ticket, and '1' when that ticket is too old for a game not yet the player's. A game another
// player owns, a stale ticket, or a ticket that ranked another game, refuses the whole
// report before anything is written: the answer is then only the reason. The replay replaces
// the kept one when it scores higher; its proof is "score hash". A higher score is written with
// ZADD GT and takes this report's time; an equal or lower one leaves score and time alone. A
// day or week set gets its expiry when a player joins it, which is when the set may have just
// been made. Answers the name, then score, time and the number of shown players with higher
// scores for each window.
constexpr const char* kRecordScript = R"lua(
local id, score, now = ARGV[1], ARGV[2], ARGV[3]
local game, ticket = ARGV[10], ARGV[11]
if game ~= '' then
  local owner = redis.call('HGET', KEYS[10], game)
  if owner and owner ~= id then return {'taken'} end
  if not owner and ARGV[12] == '1' then return {'stale-ticket'} end
  if not owner and ticket ~= '' and redis.call('HEXISTS', KEYS[11], ticket) == 1 then
    return {'ticket-used'}
  end
end
local name = redis.call('HGET', KEYS[1], id)
if not name then
  name = ARGV[4]
  redis.call('HSET', KEYS[1], id, name)
end
local hidden = redis.call('SMEMBERS', KEYS[12])
local out = {name}
for w = 1, 3 do
  local scores, times = KEYS[1 + w], KEYS[4 + w]
  local best = redis.call('ZSCORE', scores, id)
  local time
  if not best or tonumber(score) > tonumber(best) then
    redis.call('ZADD', scores, 'GT', score, id)
    redis.call('HSET', times, id, now)
    if not best and w < 3 then
      redis.call('EXPIRE', scores, ARGV[4 + w])
      redis.call('EXPIRE', times, ARGV[4 + w])
    end
    best, time = score, now
  else
    time = redis.call('HGET', times, id) or now
  end
  local above = redis.call('ZCOUNT', scores, '(' .. best, '+inf')
  for _, other in ipairs(hidden) do
    local theirs = redis.call('ZSCORE', scores, other)
    if theirs and tonumber(theirs) > tonumber(best) then above = above - 1 end
  end
  out[#out + 1] = tonumber(best)
  out[#out + 1] = tonumber(time)
  out[#out + 1] = above
end
if game ~= '' then
  redis.call('HSETNX', KEYS[10], game, id)
  if ticket ~= '' then redis.call('HSETNX', KEYS[11], ticket, game) end
end
if ARGV[7] ~= '' then
  local proof = redis.call('HGET', KEYS[9], id)
  if not proof or tonumber(ARGV[7]) > tonumber(string.match(proof, '^%d+')) then
    redis.call('HSET', KEYS[8], id, ARGV[9])
    redis.call('HSET', KEYS[9], id, ARGV[7] .. ' ' .. ARGV[8])
  end
end
return out
)lua";

// Redis names a cached script by the lower-case hex SHA-1 of its exact text, so this must hash the
// same characters that EVAL sends.
std::string Sha1Hex(std::string_view text) {
  unsigned char digest[SHA_DIGEST_LENGTH];
  SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const unsigned char byte : digest) {
    hex.push_back(kDigits[byte >> 4]);
    hex.push_back(kDigits[byte & 0x0F]);
  }
  return hex;
}

using Reply = std::unique_ptr<redisReply, void (*)(void*)>;

std::string Decimal(int64_t value) { return std::to_string(value); }

int64_t ParseInteger(std::string_view text) {
  int64_t value = 0;
  const auto* end = text.data() + text.size();
  // Parsing stops at the first character that is no digit, so only the leading number counts. Text
  // without one, or a number beyond 64 bits, throws.
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{}) throw StoreError("redis: not a number: " + std::string(text));
  return value;
}

std::optional<std::string> OptionalString(const redisReply& reply) {
  if (reply.type == REDIS_REPLY_NIL) return std::nullopt;
  if (reply.type != REDIS_REPLY_STRING) throw StoreError("redis: unexpected reply type");
  // The length comes from the reply, not from a terminator, so compressed replays with zero bytes
  // in them arrive whole.
  return std::string(reply.str, reply.len);
}

int64_t Integer(const redisReply& reply) {
  if (reply.type != REDIS_REPLY_INTEGER) throw StoreError("redis: unexpected reply type");
  return reply.integer;
}

int64_t ExpirySeconds(const Period& period, int64_t nowMillis) {
  // Adding 999 rounds up to whole seconds: 1500 ms left gives 2, and with the grace 3602. A period
  // that has already ended still gets 1 second plus the grace, since an expiry of zero or less
  // would make Redis delete the key at once.
  return std::max<int64_t>(1, (period.endMillis - nowMillis + 999) / 1000) + kExpiryGraceSeconds;
}

}  // namespace

namespace {
// The length limit also keeps std::stoi from overflowing: callers allow at most nine digits, which
// fit an int.
bool AllDigits(std::string_view s, size_t maxLength) {
  return !s.empty() && s.size() <= maxLength &&
         std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}
}  // namespace

// redis://[[user]:password@]host[:port][/database] — parsed by hand: libstdc++'s <regex> trips
// -Wmaybe-uninitialized under the sanitizer builds.
std::optional<RedisAddress> ParseRedisUrl(const std::string& url) {
  constexpr std::string_view scheme = "redis://";
  if (url.rfind(scheme, 0) != 0) return std::nullopt;
  std::string_view rest(url);
  rest.remove_prefix(scheme.size());
  RedisAddress address;
  if (const size_t at = rest.find('@'); at != std::string_view::npos) {
    const std::string_view userinfo = rest.substr(0, at);
    if (userinfo.find('/') != std::string_view::npos) return std::nullopt;
    if (const size_t colon = userinfo.find(':'); colon != std::string_view::npos) {
      address.user = std::string(userinfo.substr(0, colon));
      address.password = std::string(userinfo.substr(colon + 1));
    } else {
      address.password = std::string(userinfo);
    }
    rest.remove_prefix(at + 1);
  }
  const size_t slash = rest.find('/');
  std::string_view hostPort = rest.substr(0, slash);
  std::string_view path =
      slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
  if (!hostPort.empty() && hostPort.front() == '[') {
    const size_t close = hostPort.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    address.host = std::string(hostPort.substr(1, close - 1));
    hostPort.remove_prefix(close + 1);
  } else {
    const size_t colon = hostPort.find(':');
    const std::string_view host = hostPort.substr(0, colon);
    if (!host.empty()) address.host = std::string(host);
    hostPort.remove_prefix(colon == std::string_view::npos ? hostPort.size() : colon);
  }
  if (!hostPort.empty()) {
    if (hostPort.front() != ':' || !AllDigits(hostPort.substr(1), 5)) return std::nullopt;
    address.port = std::stoi(std::string(hostPort.substr(1)));
  }
  if (!path.empty() && path.back() == '/') path.remove_suffix(1);
  if (!path.empty()) {
    if (!AllDigits(path, 9)) return std::nullopt;
    address.database = std::stoi(std::string(path));
  }
  if (address.port < 1 || address.port > 65535) return std::nullopt;
  return address;
}

// One connection, used by one request at a time; commands are appended and their replies read
// in order, so a whole step costs one round trip.
class RedisStore::Connection {
public:
  explicit Connection(const RedisAddress& address)
      : context_(redisConnectWithTimeout(address.host.c_str(), address.port, kTimeout)) {
    if (!context_ || context_->err) {
      // The message is copied before redisFree releases the context that holds it.
      const std::string why = context_ ? context_->errstr : "out of memory";
      redisFree(context_);
      throw StoreError("redis: cannot connect to " + address.host + ":" +
                       std::to_string(address.port) + ": " + why);
    }
    redisSetTimeout(context_, kTimeout);
    // AUTH has to come before SELECT, because a server that wants a password refuses other
    // commands until then.
    if (!address.password.empty()) {
      if (address.user.empty()) {
        Command({"AUTH", address.password});
      } else {
        Command({"AUTH", address.user, address.password});
      }
    }
    // A new connection already starts in database 0.
    if (address.database != 0) Command({"SELECT", Decimal(address.database)});
  }
  ~Connection() { redisFree(context_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  void Append(std::initializer_list<std::string_view> args) {
    std::vector<std::string_view> all(args);
    Append(all);
  }
  void Append(const std::vector<std::string_view>& args) {
    std::vector<const char*> pointers;
    std::vector<size_t> lengths;
    for (const std::string_view arg : args) {
      pointers.push_back(arg.data());
      lengths.push_back(arg.size());
    }
    if (redisAppendCommandArgv(context_, static_cast<int>(args.size()), pointers.data(),
                               lengths.data()) != REDIS_OK) {
      throw StoreError(std::string("redis: ") + context_->errstr);
    }
  }
  Reply NextReply() {
    void* raw = nullptr;
    if (redisGetReply(context_, &raw) != REDIS_OK || raw == nullptr) {
      throw StoreError(std::string("redis: ") + context_->errstr);
    }
    return Reply(static_cast<redisReply*>(raw), freeReplyObject);
  }
  Reply Next() {
    Reply reply = NextReply();
    if (reply->type == REDIS_REPLY_ERROR) {
      throw StoreError("redis: " + std::string(reply->str, reply->len));
    }
    return reply;
  }
  Reply Command(std::initializer_list<std::string_view> args) {
    Append(args);
    return Next();
  }
  /// Runs a script by its SHA-1, sending the text only when Redis does not know it yet (after
  /// a restart or a fail-over).
  Reply Script(const char* script, const std::string& sha, int keyCount,
               const std::vector<std::string>& args) {
    const std::string keys = Decimal(keyCount);
    std::vector<std::string_view> call = {"EVALSHA", sha, keys};
    call.insert(call.end(), args.begin(), args.end());
    Append(call);
    Reply reply = NextReply();
    if (reply->type == REDIS_REPLY_ERROR &&
        std::string_view(reply->str, reply->len).starts_with("NOSCRIPT")) {
      call[0] = "EVAL";
      call[1] = script;
      Append(call);
      reply = NextReply();
    }
    if (reply->type == REDIS_REPLY_ERROR) {
      throw StoreError("redis: " + std::string(reply->str, reply->len));
    }
    return reply;
  }

private:
  redisContext* context_;
};

RedisStore::RedisStore(RedisAddress address, std::string keyPrefix)
    : address_(std::move(address)),
      prefix_(std::move(keyPrefix)),
      recordSha_(Sha1Hex(kRecordScript)) {
  Release(Acquire());
}

RedisStore::~RedisStore() = default;

std::unique_ptr<RedisStore::Connection> RedisStore::Acquire() {
  {
    std::lock_guard lock(mutex_);
    if (!idle_.empty()) {
      auto connection = std::move(idle_.back());
      idle_.pop_back();
      return connection;
    }
  }
  // Connecting can take seconds, so it happens after the lock is released. The number of
  // connections has no cap here: it grows with the number of requests running at once.
  return std::make_unique<Connection>(address_);
}

void RedisStore::Release(std::unique_ptr<Connection> connection) {
  std::lock_guard lock(mutex_);
  idle_.push_back(std::move(connection));
}

// A connection that saw an error may hold unread replies, so it is dropped, not reused.
template <typename Work>
auto RedisStore::WithConnection(Work&& work) {
  auto connection = Acquire();
  // When work throws, Release is skipped and the owning pointer closes the connection.
  auto result = work(*connection);
  Release(std::move(connection));
  return result;
}

// The period's first day is part of the key, so a new day or week starts with an empty set and
// nothing has to be reset.
std::string RedisStore::ScoresKey(const Period& period) const {
  return prefix_ + std::string(WindowName(period.window)) + ":" + Decimal(period.firstDay);
}

std::string RedisStore::TimesKey(const Period& period) const { return ScoresKey(period) + ":time"; }

std::string RedisStore::NamesKey() const { return prefix_ + "names"; }

std::string RedisStore::ReplaysKey() const { return prefix_ + "replays"; }

std::string RedisStore::ReplayScoresKey() const { return prefix_ + "replays:proof"; }

std::string RedisStore::GamesKey() const { return prefix_ + "games"; }

std::string RedisStore::TicketsKey() const { return prefix_ + "tickets"; }

std::string RedisStore::HiddenKey() const { return prefix_ + "hidden"; }

ReportResult RedisStore::Record(const Report& report) {
  std::vector<std::string> args = {NamesKey()};
  for (const Period& period : report.periods) args.push_back(ScoresKey(period));
  for (const Period& period : report.periods) args.push_back(TimesKey(period));
  args.push_back(ReplaysKey());
  args.push_back(ReplayScoresKey());
  args.push_back(GamesKey());
  args.push_back(TicketsKey());
  args.push_back(HiddenKey());
  args.push_back(report.publicId);
  args.push_back(Decimal(report.score));
  args.push_back(Decimal(report.nowMillis));
  args.push_back(report.defaultName);
  for (const Window window : {Window::Today, Window::ThisWeek}) {
    args.push_back(
        Decimal(ExpirySeconds(report.periods[static_cast<std::size_t>(window)], report.nowMillis)));
  }
  args.push_back(report.replay ? Decimal(report.replay->score) : "");
  args.push_back(report.replay ? report.replay->hash : "");
  args.push_back(report.replay ? report.replay->compressed : "");
  args.push_back(report.game ? report.game->hash : "");
  args.push_back(report.game ? report.game->ticket : "");
  args.push_back(report.game && report.game->staleTicket ? "1" : "0");
  return WithConnection([&](Connection& redis) {
    const Reply reply = redis.Script(kRecordScript, recordSha_, 12, args);
    if (reply->type == REDIS_REPLY_ARRAY && reply->elements == 1) {
      const std::string reason = OptionalString(*reply->element[0]).value_or("");
      ReportResult refused;
      refused.refusal = reason == "taken"          ? GameRefusal::Taken
                        : reason == "stale-ticket" ? GameRefusal::StaleTicket
                                                   : GameRefusal::TicketUsed;
      return refused;
    }
    if (reply->type != REDIS_REPLY_ARRAY || reply->elements != 10) {
      throw StoreError("redis: unexpected reply to the report script");
    }
    ReportResult result;
    result.name = OptionalString(*reply->element[0]).value_or(report.defaultName);
    for (std::size_t w = 0; w < 3; ++w) {
      Standing& standing = result.standings[w];
      standing.score = static_cast<int32_t>(Integer(*reply->element[1 + 3 * w]));
      standing.updateTime = Integer(*reply->element[2 + 3 * w]);
      standing.position = static_cast<int32_t>(Integer(*reply->element[3 + 3 * w]) + 1);
    }
    return result;
  });
}

// Hidden players are few: the list is fetched that much longer and they are dropped from it.
std::vector<StoredEntry> RedisStore::Top(const Period& period, int count) {
  if (count <= 0) return {};
  return WithConnection([&](Connection& redis) {
    const std::string scores = ScoresKey(period);
    const Reply hiddenReply = redis.Command({"SMEMBERS", HiddenKey()});
    std::set<std::string, std::less<>> hidden;
    for (std::size_t i = 0; i < hiddenReply->elements; ++i) {
      hidden.emplace(hiddenReply->element[i]->str, hiddenReply->element[i]->len);
    }
    const Reply head =
        redis.Command({"ZREVRANGE", scores, "0",
                       Decimal(count + static_cast<int64_t>(hidden.size())), "WITHSCORES"});
    std::vector<StoredEntry> entries;
    for (std::size_t i = 0; i + 1 < head->elements; i += 2) {
      StoredEntry entry;
      entry.publicId.assign(head->element[i]->str, head->element[i]->len);
      if (hidden.contains(entry.publicId)) continue;
      entry.score = static_cast<int32_t>(
          ParseInteger({head->element[i + 1]->str, head->element[i + 1]->len}));
      entries.push_back(std::move(entry));
    }
    // Redis orders equal scores by member; when the tie runs past the cut, every tied player is
    // fetched so that the earliest to reach the score make the list.
    const auto limit = static_cast<std::size_t>(count);
    if (entries.size() > limit && entries[limit - 1].score == entries[limit].score) {
      const int32_t tied = entries[limit].score;
      std::erase_if(entries, [&](const StoredEntry& e) { return e.score == tied; });
      const Reply all = redis.Command({"ZRANGEBYSCORE", scores, Decimal(tied), Decimal(tied),
                                       "LIMIT", "0", Decimal(kMaxTiedFetched)});
      for (std::size_t i = 0; i < all->elements; ++i) {
        std::string publicId(all->element[i]->str, all->element[i]->len);
        if (!hidden.contains(publicId)) entries.push_back({std::move(publicId), tied, {}, 0});
      }
    }
    if (entries.empty()) return entries;
    const std::string times = TimesKey(period);
    const std::string names = NamesKey();
    std::vector<std::string_view> timeArgs{"HMGET", times};
    std::vector<std::string_view> nameArgs{"HMGET", names};
    for (const StoredEntry& entry : entries) {
      timeArgs.push_back(entry.publicId);
      nameArgs.push_back(entry.publicId);
    }
    redis.Append(timeArgs);
    redis.Append(nameArgs);
    const Reply timeReply = redis.Next();
    const Reply nameReply = redis.Next();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const auto time = OptionalString(*timeReply->element[i]);
      entries[i].updateTime = time ? ParseInteger(*time) : 0;
      entries[i].name = OptionalString(*nameReply->element[i]).value_or("");
    }
    std::sort(entries.begin(), entries.end(), [](const StoredEntry& a, const StoredEntry& b) {
      if (a.score != b.score) return a.score > b.score;
      if (a.updateTime != b.updateTime) return a.updateTime < b.updateTime;
      return a.publicId < b.publicId;
    });
    if (entries.size() > limit) entries.resize(limit);
    return entries;
  });
}

bool RedisStore::Rename(const std::string& publicId, const std::string& name) {
  // The all-time period has to give the same key whatever the time, so 0 serves as well as the
  // present.
  const Period allTime = PeriodAt(Window::AllTime, 0);
  return WithConnection([&](Connection& redis) {
    const Reply known = redis.Command({"ZSCORE", ScoresKey(allTime), publicId});
    // The script adds a player to all three score sets on the first report, and the all-time set
    // gets no expiry, so absence from it means the device never reported.
    if (known->type == REDIS_REPLY_NIL) return false;
    redis.Command({"HSET", NamesKey(), publicId, name});
    return true;
  });
}

bool RedisStore::Hide(const std::string& publicId, bool hidden) {
  return WithConnection([&](Connection& redis) {
    const Reply known = redis.Command({"HEXISTS", NamesKey(), publicId});
    if (Integer(*known) == 0) return false;
    redis.Command({hidden ? "SADD" : "SREM", HiddenKey(), publicId});
    return true;
  });
}

bool RedisStore::HoldsPlayers() {
  return WithConnection([&](Connection& redis) {
    // The script stores a name along with a player's first score, so the names hash exists as soon
    // as there is one player.
    const Reply names = redis.Command({"EXISTS", NamesKey()});
    return names->type == REDIS_REPLY_INTEGER && names->integer > 0;
  });
}

std::optional<KeptReplay> RedisStore::Kept(const std::string& publicId) {
  return WithConnection([&](Connection& redis) -> std::optional<KeptReplay> {
    redis.Append({"HGET", ReplayScoresKey(), publicId});
    redis.Append({"HGET", ReplaysKey(), publicId});
    const Reply proof = redis.Next();
    const Reply replay = redis.Next();
    const auto proofText = OptionalString(*proof);
    const auto compressed = OptionalString(*replay);
    if (!proofText || !compressed) return std::nullopt;
    const std::size_t space = proofText->find(' ');
    if (space == std::string::npos) throw StoreError("redis: a kept replay's proof is damaged");
    return KeptReplay{
        static_cast<int32_t>(ParseInteger(std::string_view(*proofText).substr(0, space))),
        proofText->substr(space + 1), *compressed};
  });
}

bool RedisStore::Healthy() {
  try {
    return WithConnection([](Connection& redis) {
      const Reply pong = redis.Command({"PING"});
      // Redis answers PING with a status reply; failing to connect at all ends in the handler
      // below.
      return pong->type == REDIS_REPLY_STATUS;
    });
  } catch (const StoreError&) {
    return false;
  }
}

}  // namespace tessera::leaderboard
