// The game's one random source. Seeded with `--seed`, a run replays exactly, on every compiler:
// the mapping to ranges is our own, not the standard library's distributions.
#pragma once

#include <cstdint>

namespace engine {

struct Random {
    /// Restarts the sequence from `seed`.
    static void InitState(uint64_t seed);
    /// An integer in [minInclusive, maxExclusive); `minInclusive` when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    /// A float in [0, 1].
    static float value();
    /// 64 raw bits.
    static uint64_t Next();
};

}  // namespace engine
