// The leaderboard's endpoints as the server assembles them, over an in-memory store, made fresh
// for each input so that whatever an input does reproduces from that input alone; and what every
// reply must be, whatever was asked.
#pragma once

#include <string>

#include "clock.hpp"
#include "handlers.hpp"
#include "memory_store.hpp"
#include "public_id.hpp"
#include "rankings.hpp"
#include "replay_check.hpp"
#include "router.hpp"

namespace tessera::leaderboard::fuzzing {

/// A device the store knows before the input arrives, so a rename can succeed.
inline constexpr const char* kKnownDevice = "known-device";
/// The known device's best, reported before the input arrives.
inline constexpr int32_t kKnownDeviceScore = 120;

struct Endpoints {
    explicit Endpoints(ScorePolicy policy = ScorePolicy::Verified);

    MemoryStore store;
    ManualClock clock;
    IdHasher hasher;
    TicketBook tickets;
    Rankings rankings;
    ReplayChecker replays;
    Handlers handlers;
    Router router;
};

/// Stops the run when the reply breaks a promise of the endpoints: a status the server never
/// sends, a body that is not a JSON object or that the game's records cannot read, an error
/// without its code and message, or a refusal (any status from 400) that changed the store.
void CheckReply(const HttpReply& reply, int storeChangesBefore, const MemoryStore& store);

}  // namespace tessera::leaderboard::fuzzing
