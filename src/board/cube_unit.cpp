// Block operations: turning, layout, the drop glide and the vanishing effect.
#include "board/cube_unit.hpp"

#include "board/block_pool.hpp"
#include "board/effect_ctr.hpp"
#include "game/main_obj_control.hpp"

namespace tessera {
namespace {
constexpr double kBurstDelay = 0.02;  // seconds between the start of a vanish and its burst
}

void CubeUnit::SetSprite(SpriteData data) {
    myData = data;
    if (render) render->sprite = myData.sprite;
}

void CubeUnit::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (render) render->sprite = std::move(sprite);
}

void CubeUnit::SetLayer(int layer) {
    if (render) render->sortingOrder = layer;
}

void CubeUnit::SetAlpha(float alpha) { ShowTint(Color::white().WithAlpha(alpha)); }

void CubeUnit::ShowTint(Color tint) {
    if (render) render->color = tint;
}

// Both new offsets need the old pair, hence the copies. Offset (0, 1), right of the origin,
// becomes (-1, 0), below it; at scale 0.5 the block moves by (-0.5, -0.5).
void CubeUnit::RotateUnit() {
    const int ir = indexRow;
    const int ic = indexCol;
    indexRow = -ic;
    indexCol = ir;
    const Vector3 p = transform()->position();
    transform()->SetPosition({p.x - scale * static_cast<float>(ic - ir), p.y - scale * static_cast<float>(ir + ic), 0});
}

void CubeUnit::MoveCenterPos(Vector2 pos, Vector2 center) {
    // With centre (0.5, 0) and scale 1, columns 0 and 1 land half a unit left and right of pos.
    transform()->SetPosition({pos.x + scale * (static_cast<float>(indexCol) - center.x),
                              pos.y + scale * (static_cast<float>(indexRow) - center.y), 0});
}

void CubeUnit::DropDown(Vector2 startPos, Vector2 targetPos, float durationMove) {
    StartCoroutine(StartDrop(startPos, targetPos, durationMove));
}

Routine CubeUnit::StartDrop(Vector2 startPos, Vector2 targetPos, float durationMove) {
    float t = 0;
    while (t < durationMove) {
        t += Time::deltaTime;
        transform()->SetPosition(Vector3(Vector2::Lerp(startPos, targetPos, t / durationMove)));
        co_await WaitForNextFrame{};
    }
    // The last step may pass the end of the glide, so the block is put exactly on its target; a
    // zero duration places it there at once.
    transform()->SetPosition(Vector3(targetPos));
    t = 0;
    while (t < durationDrop) {
        t += Time::deltaTime;
        // Each step starts from the current scale, not the initial one, so the block settles
        // faster than linearly.
        transform()->localScale = Vector3::Lerp(transform()->localScale, Vector3::one(), t / durationDrop);
        co_await WaitForNextFrame{};
    }
    transform()->localScale = Vector3::one();
}

// Both routines run side by side. The burst reads the block's position after its delay, so
// durationScaleEffect must stay longer than kBurstDelay, or the block would already be parked.
void CubeUnit::Effect() {
    StartCoroutine(WaitEffect());
    StartCoroutine(EffectHideBlock());
}

Routine CubeUnit::WaitEffect() {
    co_await WaitForSeconds(kBurstDelay);
    const Vector3 p = transform()->position();
    MainObjControl::Instant()->effectCtr->Effect(p.xy(), myData.ID);
}

Routine CubeUnit::EffectHideBlock() {
    float t = 0;
    while (t < durationScaleEffect) {
        t += Time::deltaTime;
        const float f = t / durationScaleEffect;
        transform()->localScale = Vector3::one() * Mathf::Lerp(1, targetScale, f);
        ShowTint(Color::Lerp(startColor, endColor, f));
        co_await WaitForNextFrame{};
    }
    // From here the pool may hand the block out again, so nothing may touch it afterwards.
    MainObjControl::Instant()->blockPool->SetCube(this);
}

void CubeUnit::ApplyRotate() {
    if (thisType != Types::O1) transform()->SetPosition({static_cast<float>(col), static_cast<float>(row), 0});
}

}  // namespace tessera
