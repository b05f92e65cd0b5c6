// Sprites made from whole images.
#include "sprite.hpp"

namespace engine {

// Builds sprites that cover a whole texture, either from a finished bitmap or from a paint
// callback handed on to the texture.
std::shared_ptr<Sprite> Sprite::FromImage(Bitmap image, float pixelsPerUnit, Vector2 pivot) {
    auto sprite = std::make_shared<Sprite>();
    // The size has to be read before the image is moved into the texture.
    sprite->rect = {0, 0, float(image.width), float(image.height)};
    sprite->texture = Texture::Create(std::move(image));
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->pivot = pivot;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Painted(int width, int height, float pixelsPerUnit, Vector2 pivot,
                                        std::function<Bitmap()> paint) {
    auto sprite = std::make_shared<Sprite>();
    // No bitmap exists yet, so the area comes from the size the caller promises.
    sprite->rect = {0, 0, float(width), float(height)};
    sprite->texture = Texture::Painted(width, height, std::move(paint));
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->pivot = pivot;
    return sprite;
}

}  // namespace engine
