// The pool of touch areas above the tray pieces' top edges: a piece can be picked up by pressing
// just above it, where the finger does not hide it.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "pieces/next_viewer.hpp"
#include "platform/engine.hpp"

namespace tessera {

/// How wide a touch area is and how far above its piece it sits.
struct ColiderCtrSettings {
    /// X scale of an area per cell it covers (world units per cell at the tray's piece size).
    float blockSizeX = 1;
    /// World units above the run's centre at which an area is placed.
    float distanceY = 0;
};

class ColiderCtr : public Component, public ColiderCtrSettings {
public:
    /// One touch area: an object with a box collider (and a TouchArea); its x scale is set per area.
    Prefab blockColiderTemplate;
    /// Idle areas, reused last in, first out.
    std::vector<GameObject*> listColiderDisable;
    /// Per slot, the areas in use; each list is created on first use.
    std::array<std::optional<std::vector<GameObject*>>, 3> listBlockIndex;

    /// Replaces slot `id`'s areas by one area per record.
    void SetColider(int id, const std::vector<NextViewer::ColiderInfor>& listColiderInfor);
    /// Disables slot `id`'s areas, pools them and empties its list.
    void DisableInList(int id);
    /// An enabled area from the pool, or a new one.
    GameObject* GetColider();
    /// DisableInList for every slot whose list exists and is not empty.
    void DisableAll();
};

}  // namespace tessera
