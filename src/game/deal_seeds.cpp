// The seed sequence.
#include "game/deal_seeds.hpp"

#include "base/stream.hpp"

namespace tessera {

uint64_t DealSeeds::Next() { return base::SplitMix(state); }

DealSeeds::Dealt DealSeeds::Take() {
    Dealt dealt{Next(), {}};
    if (handed) {
        dealt = std::move(*handed);
        // Cleared before onTaken runs, so a seed the callback offers at once is kept for the next
        // game.
        handed.reset();
    }
    if (onTaken) onTaken();
    return dealt;
}

}  // namespace tessera
