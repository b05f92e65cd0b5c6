// The one random generator: xoshiro256** seeded through splitmix64, with our own mapping to
// ranges, so that a seed gives the same numbers on every compiler. The deal draws from a stream of
// its own (rules::Stream) and the engine's random source from another, so that nothing else in the
// game (particles, graying, time scale) moves the deal.
#pragma once

#include <array>
#include <cstdint>

namespace tessera::base {

class Stream {
public:
    Stream() : Stream(uint64_t{0}) {}
    explicit Stream(uint64_t seed);
    /// A stream that starts from these four words as they are, unmixed.
    explicit Stream(const std::array<uint64_t, 4>& state) : state_(state) {}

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

}  // namespace tessera::base
