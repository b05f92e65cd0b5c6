// A text placed in the world (the floating scores): drawn at the size it has on screen, so it
// stays sharp at any zoom.
#pragma once

#include <string>

#include "renderer.hpp"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class TextMesh : public Renderer {
public:
    std::string text;
    /// Height of one line's em in world units, before the object's scale.
    float characterSize = 0.5f;
    bool bold = true;
    /// Which point of the text sits on the object's position.
    TextAnchor anchor = TextAnchor::MiddleCenter;
    /// Multiplies the material's "_Color" tint.
    Color color = Color::white();
};

}  // namespace engine
