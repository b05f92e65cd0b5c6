// The game's sprites, made at start-up at the size they take on screen: world sprites at the
// camera's pixels per world unit, UI sprites at the canvas's pixels per canvas unit. Each picture
// is painted when it is first shown (see Texture).
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "icons.hpp"
#include "palette.hpp"
#include "platform/render/sprite.hpp"

namespace engine::art {

struct GameArt {
    /// Block sprites one world unit wide: entry ID × 5 + g is colour ID at gray level g.
    std::vector<std::shared_ptr<Sprite>> blocks;
    /// Per block sprite: its picture without and with its colour's mark. `ShowMarks` puts one
    /// or the other in the sprite, so every block on screen changes at once.
    std::vector<std::shared_ptr<Texture>> plainBlocks, markedBlocks;
    /// One world unit wide.
    std::shared_ptr<Sprite> boardCell, shadowCell, hintMarker;
    /// The tutorial finger, 1.6 world units, pivot at the fingertip.
    std::shared_ptr<Sprite> finger;
    /// Particle sprites, 0.5 world units (particle renderers scale them to the particle size).
    std::shared_ptr<Sprite> softDot, spark, ring;
    /// UI sprites, sized in canvas units: icons 128, round button 160, cup 120, crown 96,
    /// new-best badge 200, spinner 120; the title is as wide as its text at 150 units high.
    std::array<std::shared_ptr<Sprite>, kAllIcons.size()> icons;
    std::shared_ptr<Sprite> roundButton, cup, crown, newBest, gameOverTitle, spinner;

    const std::shared_ptr<Sprite>& Block(int id, int gray) const { return blocks[size_t(id * kGrayLevels + gray)]; }
    const std::shared_ptr<Sprite>& IconSprite(Icon icon) const { return icons[size_t(icon)]; }

    /// Every block sprite shows its colour's mark, or none.
    void ShowMarks(bool on) const;

    /// Makes every sprite: `worldPixels` screen pixels per world unit, `canvasPixels` per canvas unit.
    static GameArt Build(float worldPixels, float canvasPixels);
};

}  // namespace engine::art
