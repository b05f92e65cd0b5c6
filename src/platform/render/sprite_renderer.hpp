// Draws a sprite at its object's position, rotation and scale, tinted.
#pragma once

#include <memory>

#include "renderer.hpp"
#include "sprite.hpp"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    /// Multiplies the sprite's pixels (and the material's tint); white leaves them as drawn.
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
};

}  // namespace engine
