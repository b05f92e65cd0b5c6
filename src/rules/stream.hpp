// The deal's own random stream: xoshiro256** seeded through splitmix64, with our own mapping to
// ranges, so that a seed deals the same pieces on every compiler and nothing else in the game
// (particles, graying, time scale) draws from it.
#pragma once

#include <array>
#include <cstdint>

namespace tessera::rules {

class Stream {
public:
    Stream() : Stream(0) {}
    explicit Stream(uint64_t seed);

    /// An integer in [minInclusive, maxExclusive); `minInclusive` when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    /// 64 raw bits.
    uint64_t Next();

    bool operator==(const Stream&) const = default;

private:
    std::array<uint64_t, 4> state_{};
};

/// The next value of a splitmix64 sequence whose state is `x`: one game's seed from the
/// launch's seed, say.
uint64_t SplitMix(uint64_t& x);

}  // namespace tessera::rules
