// The seed sequence.
#include "game/deal_seeds.hpp"

#include "rules/stream.hpp"

namespace tessera {

uint64_t DealSeeds::Next() { return rules::SplitMix(state); }

}  // namespace tessera
