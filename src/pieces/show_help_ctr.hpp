// The one-place hint: markers on the board where the only placeable piece fits, its only place.
#pragma once

#include <vector>

#include "board/cube_unit.hpp"
#include "platform/engine.hpp"

namespace tessera {

class ShowHelpCtr : public Component {
public:
    /// One hint marker.
    Prefab groundTemplate;
    /// Idle markers (disabled), reused last in, first out.
    std::vector<GameObject*> listBlockDisable;
    /// Markers on show.
    std::vector<GameObject*> listBlockActive;

    /// One marker per block of the piece, the anchor's at `posValid` (x = column, y = row);
    /// markers already on show stay.
    void ShowHelp(const std::vector<CubeUnit*>& listBlock, Vector2 posValid);
    /// Removes every marker.
    void HideAllBlock();
    GameObject* GetBlock();
    void SetBlock(GameObject* block);
};

}  // namespace tessera
