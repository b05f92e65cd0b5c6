// What the headless script needs from the game for its higher-level commands: where to press to
// pick up a tray piece and where to let go, and where a named button is. The game fills these in
// once the tray and the buttons exist; until then the commands report that they are not there.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "math.hpp"

namespace engine {

struct ScriptHooks {
    /// World point to press to pick up the piece of tray slot `slot`, or an error text.
    static inline std::function<std::optional<Vector2>(int slot, std::string& error)> dragPressPoint;
    /// Frames to hold the press before moving, so that the picked-up piece has grown.
    static inline std::function<int()> dragGrowFrames;
    /// World point for the pointer that puts the held piece's anchor block over board cell
    /// (row, col); asked once the piece has grown.
    static inline std::function<Vector2(int row, int col)> dragPointerFor;
    /// Screen point (pixels, origin bottom left) of the active UI button whose object is `name`.
    static inline std::function<std::optional<Vector2>(const std::string& name)> buttonScreenPoint;
    /// Names of the UI buttons a click would reach now.
    static inline std::function<std::vector<std::string>()> activeButtons;
    static void Clear();
};

inline void ScriptHooks::Clear() {
    dragPressPoint = nullptr;
    dragGrowFrames = nullptr;
    dragPointerFor = nullptr;
    buttonScreenPoint = nullptr;
    activeButtons = nullptr;
}

}  // namespace engine
