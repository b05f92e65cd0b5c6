// The seed sequence.
#include "game/deal_seeds.hpp"

#include "base/stream.hpp"

namespace tessera {

uint64_t DealSeeds::Next() { return base::SplitMix(state); }

}  // namespace tessera
