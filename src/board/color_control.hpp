// The block palette: one colour per piece in palette order from a random start, and each colour
// at five gray levels for the board's graying at game over.
#pragma once

#include <memory>
#include <vector>

#include "board/sprite_data.hpp"
#include "platform/engine.hpp"

namespace tessera {

class ColorControl : public Component {
public:
    /// Gray levels per palette colour in `preloadSprite` (level 0 is the colour itself).
    static constexpr int kGrayLevels = 5;

    /// The palette; entry k carries `ID` k; at least six entries.
    std::vector<SpriteData> sprites;
    /// Cursor of the colour sequence; set at random at creation.
    int count = 0;
    /// Entry ID × 5 + g is colour ID at gray level g (0 = the colour, 4 = grayest).
    std::vector<std::shared_ptr<Sprite>> preloadSprite;

    /// Picks the sequence's random start and gives the first six colours their level-0 sprites.
    void Awake() override;

    std::shared_ptr<Sprite> GetSprite(int ID, int idGray) const;
    SpriteData GetSpriteData(int index) const;
    /// The next colour of the sequence; advances it.
    SpriteData GetRandSpriteData();
    /// The colour GetRandSpriteData will give next.
    SpriteData GetNextSpriteData() const;
};

}  // namespace tessera
