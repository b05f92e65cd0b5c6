// One block: on the board, in a tray piece or under the finger. Its data (cell, offset inside the
// piece, size, colour) is all the board logic reads; the renderer only shows it, and a block
// without one (as in the board's tests) behaves the same.
#pragma once

#include "board/sprite_data.hpp"
#include "platform/engine.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "rules/types.hpp"

namespace tessera {

/// The look of a block's drop and of its vanishing.
struct CubeUnitSettings {
    /// Tint at the start and the end of the vanishing effect.
    Color startColor = Color::white();
    Color endColor = Color::white().WithAlpha(0);
    /// Seconds of the settling phase of a drop.
    float durationDrop = 0.1f;
    /// Scale at the end of the vanishing effect; default 0.75.
    float targetScale = 0.75f;
    /// Seconds of the vanishing effect; default 0.1.
    float durationScaleEffect = 0.1f;
};

class CubeUnit : public Component, public CubeUnitSettings {
public:
    /// Kind of the piece the block was made for; set by the piece factory.
    Types thisType = Types::O0;
    /// Draws the block; set on the template.
    SpriteRenderer* render = nullptr;
    /// Board cell while the block is on the board.
    int row = 0;
    int col = 0;
    /// Cell offset inside its piece, in board orientation; may be negative after turns.
    int indexRow = 0;
    int indexCol = 0;
    /// World size of one cell of its piece at the piece's display scale.
    float scale = 1;
    SpriteData myData;

    /// Takes the colour `data` and shows its sprite.
    void SetSprite(SpriteData data);
    /// Shows `sprite` (a gray variant at game over) without changing `myData`.
    void SetSprite(std::shared_ptr<Sprite> sprite);
    int GetSpriteID() const { return myData.ID; }
    /// Drawing order within the block's layer.
    void SetLayer(int layer);
    /// Tint: white with alpha `alpha`.
    void SetAlpha(float alpha);

    /// One quarter turn clockwise inside the piece: offset (r, c) becomes (−c, r), and the block
    /// moves by its change of offset times `scale`.
    void RotateUnit();
    /// Lays the block out around the piece centre `center` (in cell offsets) placed at `pos`.
    void MoveCenterPos(Vector2 pos, Vector2 center);
    /// Glides from `startPos` to `targetPos` in `durationMove` seconds, then settles to scale 1
    /// in `durationDrop` seconds.
    void DropDown(Vector2 startPos, Vector2 targetPos, float durationMove);
    /// Vanishes: a particle burst in its colour after 0.02 s, a shrink and fade over
    /// `durationScaleEffect`, then the block goes back to the pool.
    void Effect();
    /// The world position of its board cell (x = col, y = row).
    Vector2 GetCorrectPos() const { return {static_cast<float>(col), static_cast<float>(row)}; }
    /// Puts the block on its cell, unless it belongs to an `O1`.
    void ApplyRotate();
    GameObject* GetObj() const { return gameObject; }

private:
    Routine StartDrop(Vector2 startPos, Vector2 targetPos, float durationMove);
    Routine WaitEffect();
    Routine EffectHideBlock();
    void ShowTint(Color tint);
};

}  // namespace tessera
