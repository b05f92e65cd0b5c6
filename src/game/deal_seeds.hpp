// Where each game's deal seed comes from: one sequence per run, started from the launch's seed,
// so that a seeded run deals the same games whatever else draws random numbers meanwhile. Online,
// the leaderboard server hands out a seed with a ticket; the next game to start takes it instead.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tessera {

struct DealSeeds {
    /// A game's seed and the ticket it was handed out with (empty for a seed of the game's own).
    struct Dealt {
        uint64_t seed = 0;
        std::string ticket;
    };

    /// Starts the sequence; the first game's seed follows from `launchSeed`.
    static void Init(uint64_t launchSeed) {
        state = launchSeed;
        handed.reset();
    }
    /// The seed of the next game.
    static uint64_t Next();
    /// The seed of a game starting now: the one handed out, once, if there is one, else the
    /// sequence's next. The sequence moves on either way, so that the games after deal as they
    /// would have. Tells `onTaken` afterwards.
    static Dealt Take();
    /// A seed and ticket for the next game to start, replacing one not yet taken.
    static void Offer(uint64_t seed, std::string ticket) { handed = Dealt{seed, std::move(ticket)}; }

    static inline uint64_t state = 0;
    static inline std::optional<Dealt> handed;
    /// Called after each Take: the leaderboard asks for the next game's seed from here.
    static inline std::function<void()> onTaken;
};

}  // namespace tessera
