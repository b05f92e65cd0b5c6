// A sprite: a rectangle of a texture, its size in world units (pixels per unit) and its pivot.
#pragma once

#include <functional>
#include <memory>

#include "platform/core/math.hpp"
#include "texture.hpp"

namespace engine {

/// A rectangle in pixels (for texture areas: origin at the top left).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
};

class Sprite {
public:
    std::shared_ptr<Texture> texture;
    /// The sprite's area of the texture, in texture pixels.
    Rect rect;
    /// Texture pixels per world unit; usually the sprite's own width for a one-unit sprite.
    float pixelsPerUnit = 100;
    /// The point the sprite is placed by, as a fraction of its size from the bottom left; (0.5, 0.5)
    /// is the centre.
    Vector2 pivot = {0.5f, 0.5f};

    /// Size in world units.
    Vector2 worldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }

    /// The whole of `image` as one sprite.
    static std::shared_ptr<Sprite> FromImage(Bitmap image, float pixelsPerUnit, Vector2 pivot = {0.5f, 0.5f});
    /// A whole `width` × `height` picture that `paint` draws when it is first shown (see Texture).
    static std::shared_ptr<Sprite> Painted(int width, int height, float pixelsPerUnit, Vector2 pivot,
                                           std::function<Bitmap()> paint);
};

}  // namespace engine
