// Placing, pooling and disabling the tray's touch areas.
#include "pieces/colider_ctr.hpp"

#include "pieces/touch_area.hpp"

namespace tessera {

// Pools the slot's old areas before asking for new ones, so GetColider hands those back first and
// instantiates only when the pool runs short. An id outside 0 to 2 throws from at().
void ColiderCtr::SetColider(int id, const std::vector<NextViewer::ColiderInfor>& listColiderInfor) {
    auto& slot = listBlockIndex.at(static_cast<size_t>(id));
    if (!slot) slot.emplace();
    else if (!slot->empty()) DisableInList(id);
    for (const NextViewer::ColiderInfor& info : listColiderInfor) {
        GameObject* area = GetColider();
        area->transform->SetPosition({info.pos.x, info.pos.y + distanceY, 0});
        Vector3& s = area->transform->localScale;
        // Set on each use, because a pooled area still has the width of its last run. With
        // blockSizeX 1, a run of three cells gives an x scale of 3.
        s.x = blockSizeX * static_cast<float>(info.scale);
        // The area is the scene's link back to its slot: a press on it picks up that slot's piece.
        if (auto* touch = area->GetComponent<TouchArea>()) touch->slot = id;
        slot->push_back(area);
    }
}

void ColiderCtr::DisableInList(int id) {
    auto& slot = listBlockIndex.at(static_cast<size_t>(id));
    if (!slot) return;
    for (GameObject* area : *slot) {
        area->SetActive(false);
        listColiderDisable.push_back(area);
    }
    // The areas now belong to the pool. Left listed here, they would be pooled again by the next
    // call, and two slots could then share one object.
    slot->clear();
}

GameObject* ColiderCtr::GetColider() {
    if (listColiderDisable.empty()) return scene().Instantiate(blockColiderTemplate, transform());
    GameObject* area = listColiderDisable.back();
    listColiderDisable.pop_back();
    area->SetActive(true);
    return area;
}

void ColiderCtr::DisableAll() {
    for (int id = 0; id < static_cast<int>(listBlockIndex.size()); ++id)
        if (listBlockIndex[static_cast<size_t>(id)] && !listBlockIndex[static_cast<size_t>(id)]->empty())
            DisableInList(id);
}

}  // namespace tessera
