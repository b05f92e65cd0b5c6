// A block colour: the sprite that draws it and its palette index.
#pragma once

namespace engine {
class Sprite;
}

namespace tessera {

struct SpriteData {
    const engine::Sprite* sprite = nullptr;
    /// Palette index; the saved game stores it as one digit.
    int ID = 0;
};

}  // namespace tessera
