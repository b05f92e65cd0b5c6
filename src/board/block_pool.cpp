// Taking blocks from the pool and giving them back.
#include "board/block_pool.hpp"

#include <cassert>

#include "board/cube_unit.hpp"
#include "board/game_define.hpp"

namespace tessera {

CubeUnit* BlockPool::CreateABlock(Vector2 pos, float scale) {
    CubeUnit* cube = GetCube();
    // A reused block keeps the scale it was given back with, such as the shrunken one after
    // vanishing, so it is set anew here.
    cube->transform()->localScale = Vector3::one() * scale;
    cube->transform()->SetPosition(Vector3(pos));
    return cube;
}

CubeUnit* BlockPool::GetCube() {
    if (listCube.empty()) {
        GameObject* made = scene().Instantiate(cubeTemplate);
        CubeUnit* cube = made->GetComponent<CubeUnit>();
        assert(cube && "the block template must carry a CubeUnit");
        return cube;
    }
    CubeUnit* cube = listCube.back();
    listCube.pop_back();
    // A vanished block comes back with its fade tint; this replaces it.
    cube->SetAlpha(GameDefine::pattemLightAlpha);
    return cube;
}

// The block must not already be idle, or two callers would later receive the same one.
void BlockPool::SetCube(CubeUnit* cube) {
    listCube.push_back(cube);
    cube->transform()->SetPosition(kParkedPosition);
}

}  // namespace tessera
