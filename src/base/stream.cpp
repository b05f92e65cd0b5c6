// xoshiro256**: fast, small and well distributed.
#include "base/stream.hpp"

namespace tessera::base {
namespace {
// k must be 1 to 63, since a shift by 64 is undefined.
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Stream::Stream(uint64_t seed) {
    // Each call advances the local seed. The four words cannot all be zero, a state Next() would
    // never leave.
    for (auto& s : state_) s = SplitMix(seed);
}

uint64_t Stream::Next() {
    const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

int Stream::Range(int minInclusive, int maxExclusive) {
    // An empty range draws nothing, so the stream does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift: unbiased enough for spans far below 2^32.
    const uint64_t r = (Next() >> 32) * span >> 32;
    // For Range(1, 7) the span is 6; upper bits of 0x80000000 give r = 3 and the result 4.
    return static_cast<int>(minInclusive + static_cast<int64_t>(r));
}

}  // namespace tessera::base
