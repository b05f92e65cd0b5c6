// The tray as the headless script's `drag` sees it: the slot to press, the drag controller's
// growth and where its pointer puts the anchor over a cell, read through the registry at each
// call. It registers itself at creation for as long as it lives.
#pragma once

#include "platform/core/script_drag.hpp"
#include "platform/engine.hpp"

namespace tessera {

class TrayScriptDrag : public Component, public engine::ScriptDrag {
public:
    ~TrayScriptDrag() override;
    void Awake() override;

    /// The slot's position; an empty slot is an error.
    std::optional<Vector2> PressPoint(int slot, std::string& error) override;
    /// The drag controller's growth in whole frames of 1/60 s, and one more.
    int GrowFrames() override;
    Vector2 PointerFor(int row, int col) override;
};

}  // namespace tessera
