// Where each game's deal seed comes from: one sequence per run, started from the launch's seed,
// so that a seeded run deals the same games whatever else draws random numbers meanwhile.
#pragma once

#include <cstdint>

namespace tessera {

struct DealSeeds {
    /// Starts the sequence; the first game's seed follows from `launchSeed`.
    static void Init(uint64_t launchSeed) { state = launchSeed; }
    /// The seed of the next game.
    static uint64_t Next();

    static inline uint64_t state = 0;
};

}  // namespace tessera
