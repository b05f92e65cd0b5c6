// Clips what is drawn below an object to that object's rectangle on the screen, and keeps presses
// outside it from reaching what is hidden there: the window of a scrolled list.
#pragma once

#include <optional>

#include "platform/core/component.hpp"
#include "platform/render/sprite.hpp"

namespace engine {

class RectMask : public Component {
public:
    /// The screen rectangle (pixels, origin bottom left) that `c` is clipped to: the overlap of
    /// the rectangles of every enabled mask on its object and above it; none when unclipped. An
    /// empty overlap has zero size.
    static std::optional<Rect> ClipOf(const Component& c);
    /// The axis-aligned screen box around a rect transform's rectangle.
    static Rect ScreenBox(const Component& c);
};

}  // namespace engine
