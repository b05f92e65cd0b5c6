// Seeds the leaderboard server hands out: one kept ready for the next game to start, so that a
// game played online is dealt from a seed nobody chose and the server can rank it. Offline the
// asks fail quietly and games deal their own seeds, as they always have.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tessera {

struct SeedTickets {
    /// Asks for a first seed now and for the next each time a game takes the one waiting.
    static void Start();
    /// Asks the server for a seed unless one is waiting or already asked for.
    static void Ask();
    /// A seed as the server writes it (1–16 lower-case hex digits); none for any other text.
    static std::optional<uint64_t> ParseSeed(std::string_view hex);

    static inline bool asking = false;
};

}  // namespace tessera
