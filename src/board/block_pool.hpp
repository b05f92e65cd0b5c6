// The one pool of blocks: every block of the game comes from here and comes back here. Blocks are
// never destroyed; an idle block is parked out of view. The piece factory is the pool the game
// uses; the board and the blocks reach it through the registry.
#pragma once

#include <vector>

#include "platform/engine.hpp"

namespace tessera {

class CubeUnit;

class BlockPool : public Component {
public:
    /// Where idle blocks wait.
    static constexpr Vector3 kParkedPosition = {0, -100, 0};

    /// One block; an instance carries a CubeUnit.
    Prefab cubeTemplate;
    /// Idle blocks, reused last in, first out.
    std::vector<CubeUnit*> listCube;

    /// One block scaled to `scale` at `pos`; sprite, kind and cells are the caller's to set.
    CubeUnit* CreateABlock(Vector2 pos, float scale);
    /// A block from the pool (made when the pool is empty), fully opaque.
    CubeUnit* GetCube();
    /// Gives `cube` back to the pool and parks it.
    void SetCube(CubeUnit* cube);
};

}  // namespace tessera
