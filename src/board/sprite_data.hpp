// A block colour: the sprite that draws it and its palette index.
#pragma once

#include <memory>

#include "platform/render/sprite.hpp"

namespace tessera {

struct SpriteData {
    std::shared_ptr<engine::Sprite> sprite;
    /// Palette index; the saved game stores it as one digit.
    int ID = 0;
};

}  // namespace tessera
