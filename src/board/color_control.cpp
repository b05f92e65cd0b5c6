// Palette lookups and the colour sequence.
#include "board/color_control.hpp"

#include <cassert>

namespace tessera {
namespace {
// Hands out palette colours in a fixed cycle from a random starting entry, and finds gray variants
// in one flat table ordered by colour, then level.
constexpr size_t kColoursFromGrayTable = 6;
}

void ColorControl::Awake() {
    assert(sprites.size() >= kColoursFromGrayTable && "the palette needs at least six colours");
    assert(preloadSprite.size() >= sprites.size() * kGrayLevels && "five gray levels per palette colour");
    count = Random::Range(0, static_cast<int>(sprites.size()));
    for (size_t i = 0; i < kColoursFromGrayTable && i < sprites.size(); ++i)
        sprites[i].sprite = preloadSprite[i * kGrayLevels];
}

std::shared_ptr<Sprite> ColorControl::GetSprite(int ID, int idGray) const {
    // ID 2 at level 3 is entry 2 × 5 + 3 = 13; `at` throws when the index lies outside the table.
    return preloadSprite.at(static_cast<size_t>(ID * kGrayLevels + idGray));
}

SpriteData ColorControl::GetSpriteData(int index) const { return sprites.at(static_cast<size_t>(index)); }

SpriteData ColorControl::GetRandSpriteData() {
    SpriteData data = GetNextSpriteData();
    ++count;
    return data;
}

// `count` keeps growing and only the modulo wraps it: with six colours, counts 5, 6 and 7 give
// entries 5, 0 and 1.
SpriteData ColorControl::GetNextSpriteData() const { return sprites[static_cast<size_t>(count) % sprites.size()]; }

}  // namespace tessera
