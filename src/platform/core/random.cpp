// The engine's own stream of the one generator, so that drawing here never moves a deal.
#include "random.hpp"

#include "base/stream.hpp"

namespace engine {
namespace {
tessera::base::Stream stream({0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull,
                              0x2545F4914F6CDD1Dull});
}  // namespace

void Random::InitState(uint64_t seed) { stream = tessera::base::Stream(seed); }

uint64_t Random::Next() { return stream.Next(); }

int Random::Range(int minInclusive, int maxExclusive) { return stream.Range(minInclusive, maxExclusive); }

float Random::value() { return static_cast<float>((Next() >> 40) * (1.0 / 16777215.0)); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine
