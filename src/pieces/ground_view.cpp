// Placing and parking the shadow cells.
#include "pieces/ground_view.hpp"

#include <algorithm>

#include "board/cube_unit.hpp"

namespace tessera {
namespace {
// Cells made ahead: enough for the largest piece.
constexpr int kPreparedCells = 9;
}  // namespace

void GroundView::Awake() {
    listBlockRender.clear();
    check.clear();
    vecDown = {0, -100, 0};
    for (int i = 0; i < kPreparedCells; ++i) GetCube();
    // GetCube marks its cells as shown, which is what lets this call move all nine to vecDown.
    HideFromBlock(0);
}

SpriteRenderer* GroundView::GetCube() {
    GameObject* made = scene().Instantiate(groundTemplate, transform());
    auto* render = made->GetComponent<SpriteRenderer>();
    listBlockRender.push_back(render);
    check.push_back(true);
    return render;
}

// A negative index counts as 0, and one past the last cell parks nothing. Cells already parked are
// skipped.
void GroundView::HideFromBlock(int fromIndex) {
    for (size_t i = static_cast<size_t>(std::max(fromIndex, 0)); i < listBlockRender.size(); ++i) {
        if (!check[i]) continue;
        listBlockRender[i]->transform()->SetPosition(vecDown);
        check[i] = false;
    }
}

// The piece must have at least one cube, because the first one is the anchor the others are
// measured from.
void GroundView::SetPattem(const std::vector<CubeUnit*>& listUnit, int row, int col, SpriteData data) {
    while (listBlockRender.size() < listUnit.size()) GetCube();
    // Cells left over from a larger piece are parked: when two cubes follow four, cells 2 and 3
    // go.
    HideFromBlock(static_cast<int>(listUnit.size()));
    const CubeUnit* first = listUnit.front();
    for (size_t i = 0; i < listUnit.size(); ++i) {
        // The anchor's own indices cancel out. With col 5, an anchor in column 1 and a cube in
        // column 2, the cell lands in column 6.
        const float x = static_cast<float>(col + listUnit[i]->indexCol - first->indexCol);
        const float y = static_cast<float>(row + listUnit[i]->indexRow - first->indexRow);
        listBlockRender[i]->transform()->SetPosition({x, y, 0});
        check[i] = true;
        if (ID != data.ID) listBlockRender[i]->sprite = data.sprite;
    }
    ID = data.ID;
}

}  // namespace tessera
