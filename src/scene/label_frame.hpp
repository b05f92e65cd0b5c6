// A label drawn on a picture smaller than its rectangle, such as a tab's word on its pill: the
// part of the picture it must stay on, so that the dump's `overflowing` sees a label that runs
// off its picture as well as one that runs past its own rectangle.
#pragma once

#include "platform/engine.hpp"

namespace tessera::scene {

/// On the label's object, beside its Text.
class LabelFrame : public Component {
public:
    /// The picture's rectangle, and how far in from each of its sides the letters must stay
    /// (canvas units of the frame).
    const RectTransform* frame = nullptr;
    Vector2 inset;

    /// Whether the label's letters, as set, reach past the frame's inner box on screen, at
    /// whatever scale the two are shown.
    bool LettersOff() const;
};

}  // namespace tessera::scene
