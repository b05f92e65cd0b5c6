// The one pool of blocks, as the board sees it: every block comes from it and goes back to it.
// The piece factory keeps it; the board and the blocks reach it through the registry.
#pragma once

#include "platform/engine.hpp"

namespace tessera {

class CubeUnit;

class BlockPool {
public:
    virtual ~BlockPool() = default;
    /// A block from the pool, fully opaque.
    virtual CubeUnit* GetCube() = 0;
    /// Gives `cube` back to the pool and parks it out of view.
    virtual void SetCube(CubeUnit* cube) = 0;
    /// One block scaled to `scale` at `pos`.
    virtual CubeUnit* CreateABlock(Vector2 pos, float scale) = 0;
};

}  // namespace tessera
