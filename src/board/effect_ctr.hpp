// The pool of particle bursts, one shown in the block's colour where a block vanishes.
#pragma once

#include "platform/engine.hpp"

namespace tessera {

class EffectCtr : public Component {
public:
    /// Bursts shown so far.
    int count = 0;
    /// Plays a burst in palette colour `iD` at world `pos`.
    void Effect(Vector2 pos, int iD);
};

}  // namespace tessera
