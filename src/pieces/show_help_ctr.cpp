// Showing and pooling the hint markers.
#include "pieces/show_help_ctr.hpp"

namespace tessera {

// The list must hold at least one block, since front() is read unchecked. Markers are placed by
// their offset from that block: with posValid (4, 2), a first block at column 1, row 0 and another
// at column 2, row 1, the second marker lands at (5, 3).
void ShowHelpCtr::ShowHelp(const std::vector<CubeUnit*>& listBlock, Vector2 posValid) {
    const CubeUnit* first = listBlock.front();
    for (const CubeUnit* cube : listBlock) {
        GameObject* marker = GetBlock();
        marker->transform->SetPosition({posValid.x + static_cast<float>(cube->indexCol - first->indexCol),
                                        posValid.y + static_cast<float>(cube->indexRow - first->indexRow), 0});
        listBlockActive.push_back(marker);
    }
}

GameObject* ShowHelpCtr::GetBlock() {
    if (listBlockDisable.empty()) return scene().Instantiate(groundTemplate, transform());
    GameObject* marker = listBlockDisable.back();
    listBlockDisable.pop_back();
    marker->SetActive(true);
    return marker;
}

// Does not take the marker out of listBlockActive; HideAllBlock clears that list after its loop,
// so that no marker stays in both lists.
void ShowHelpCtr::SetBlock(GameObject* block) {
    block->SetActive(false);
    listBlockDisable.push_back(block);
}

void ShowHelpCtr::HideAllBlock() {
    if (listBlockActive.empty()) return;
    for (GameObject* marker : listBlockActive) SetBlock(marker);
    listBlockActive.clear();
}

}  // namespace tessera
