// The landing shadow: the cells a dragged piece would cover, drawn faintly in its colour.
#pragma once

#include <vector>

#include "board/sprite_data.hpp"
#include "platform/engine.hpp"

namespace tessera {

class CubeUnit;

class GroundView : public Component {
public:
    /// One shadow cell: an object drawing a sprite.
    Prefab groundTemplate;
    /// The shadow cells, made on demand and never destroyed.
    std::vector<SpriteRenderer*> listBlockRender;
    /// Per cell: shown (not parked).
    std::vector<bool> check;
    /// Where hidden cells wait.
    Vector3 vecDown = {0, -100, 0};
    /// ID of the colour the cells last received; −1 before the first.
    int ID = -1;

    /// Makes nine cells and parks them.
    void Awake() override;
    /// Shows the shadow of the piece with its anchor on (row, col), in the colour `data`.
    void SetPattem(const std::vector<CubeUnit*>& listUnit, int row, int col, SpriteData data);
    /// Adds one shadow cell.
    SpriteRenderer* GetCube();
    /// Parks the cells from `fromIndex` on.
    void HideFromBlock(int fromIndex);
};

}  // namespace tessera
