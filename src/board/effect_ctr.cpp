// Particle bursts.
#include "board/effect_ctr.hpp"

namespace tessera {

void EffectCtr::Effect(Vector2, int) { ++count; }

}  // namespace tessera
