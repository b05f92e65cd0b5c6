// What the headless script's `drag SLOT ROW COL` asks of the game: where to press to pick up a
// tray piece, how long to hold while it grows, and where to move the pointer to let it go over a
// board cell. The game registers one once its tray exists; until then the command reports that
// there is no tray.
#pragma once

#include <optional>
#include <string>

#include "math.hpp"

namespace engine {

class ScriptDrag {
public:
    virtual ~ScriptDrag() = default;

    /// World point to press to pick up the piece of tray slot `slot`, or nothing with `error`
    /// saying why.
    virtual std::optional<Vector2> PressPoint(int slot, std::string& error) = 0;
    /// Frames to hold the press before moving, so that the picked-up piece has grown.
    virtual int GrowFrames() = 0;
    /// World point for the pointer that puts the held piece's anchor block over board cell
    /// (row, col); asked once the piece has grown.
    virtual Vector2 PointerFor(int row, int col) = 0;

    /// The game's, or null.
    static inline ScriptDrag* registered = nullptr;
};

}  // namespace engine
