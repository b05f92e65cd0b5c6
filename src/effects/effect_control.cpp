// The tween family. "Apply-first" tweens set the value for the current fraction and then add the
// frame time; "advance-first" ones add the time first. Each is written out plainly, one loop per
// tween, because the small differences in order and end test are what the animations rely on.
#include "effects/effect_control.hpp"

#include <cmath>

namespace tessera {
namespace {

// Without a mesh renderer nothing is written, so a fade on such an object still runs its full time
// and changes nothing.
void SetMaterialAlpha(GameObject* obj, float alpha) {
    if (auto* r = obj->GetComponent<MeshRenderer>()) r->material()->SetFloat("_alpha", alpha);
}

void SetGraphicAlpha(GameObject* obj, Color rgb, float alpha) {
    if (auto* g = obj->GetComponent<Graphic>()) g->color = rgb.WithAlpha(alpha);
}

// An object without a graphic gives white, which never shows: `SetGraphicAlpha` skips that same
// object.
Color GraphicColor(GameObject* obj) {
    const auto* g = obj->GetComponent<Graphic>();
    return g ? g->color : Color::white();
}

void SetSpriteAlpha(GameObject* obj, Color rgb, float alpha) {
    if (auto* r = obj->GetComponent<SpriteRenderer>()) r->color = rgb.WithAlpha(alpha);
}

Color SpriteColor(GameObject* obj) {
    const auto* r = obj->GetComponent<SpriteRenderer>();
    return r ? r->color : Color::white();
}

// The UI fades share one shape: advance-first on unscaled time from `from` to `to`.
Routine FadeGraphic(GameObject* obj, float duration, float from, float to) {
    // The colour is read once and its own alpha is dropped, so the fade starts at `from` whatever
    // the opacity was, and a colour set elsewhere during the fade is overwritten at the next step.
    const Color rgb = GraphicColor(obj);
    SetGraphicAlpha(obj, rgb, from);
    float elapsed = 0;
    while (elapsed <= duration) {
        // Unscaled time keeps the fade going while the game's time scale is 0.
        elapsed += Time::unscaledDeltaTime;
        SetGraphicAlpha(obj, rgb, Mathf::Lerp(from, to, elapsed / duration));
        co_await WaitForNextFrame{};
    }
    SetGraphicAlpha(obj, rgb, to);
}

// The material fades: apply-first on game time.
Routine FadeMaterial(GameObject* obj, float duration, float from, float to) {
    float elapsed = 0;
    SetMaterialAlpha(obj, from);
    while (elapsed <= duration) {
        SetMaterialAlpha(obj, Mathf::Lerp(from, to, elapsed / duration));
        elapsed += Time::deltaTime;
        co_await WaitForNextFrame{};
    }
    // The loop can stop short of the target. With a duration of 0.5 and frames of 0.2 the
    // fractions are 0, 0.4 and 0.8; then 0.6 ends the loop, and this line sets the final value.
    SetMaterialAlpha(obj, to);
}

}  // namespace

// Two quartic halves that meet at `time` 0.5, where both give 0.5. At 0.25, x is 0.5 and the first
// half gives 0.5 × 0.0625 = 0.03125; at 0.75, y is −0.5 and the second gives −0.5 × (0.0625 − 2) =
// 0.96875.
float EffectControl::quartEaseInOut(float time) {
    const float x = 2 * time;
    if (x < 1) return 0.5f * x * x * x * x;
    const float y = x - 2;
    return -0.5f * (y * y * y * y - 2);
}

float EffectControl::RandomShakeRange(float range) {
    const float r = std::fabs(range);
    return Random::Range(-r, r);
}

Routine EffectControl::Scale(Transform* trans, Vector3 to, float duration, Callback0 fn) {
    float elapsed = 0;
    const Vector3 from = trans->localScale;
    while (elapsed <= duration) {
        elapsed += Time::deltaTime;
        const float eased = Mathf::Clamp01(quartEaseInOut(elapsed / duration));
        // Blends from the scale held at the start, not the current one, so steps do not compound:
        // from 1 to 3, a quarter of the way through, the scale is 1 + 2 × 0.03125 = 1.0625.
        trans->localScale = from + (to - from) * eased;
        co_await WaitForNextFrame{};
    }
    trans->localScale = to;
    if (fn) fn();
}

Routine EffectControl::ScaleInOut(Transform* trans, Vector3 to, Vector3 outScale, float duration) {
    const float half = duration / 2;
    float elapsed = 0;
    // Each step covers its fraction of what is left, from the scale the object has at that step;
    // the fraction stops at 1, so a long frame lands on the target instead of swinging past it.
    while (elapsed <= half) {
        elapsed += Time::deltaTime;
        trans->localScale = Vector3::Lerp(trans->localScale, outScale, elapsed / half);
        co_await WaitForNextFrame{};
    }
    // The way back needs its own clock and starts from whatever scale the way out left. With a
    // half of 0.5 and frames of 0.25 the fractions are 0.5, then 1, so the second step already
    // reaches its target.
    elapsed = 0;
    while (elapsed <= half) {
        elapsed += Time::deltaTime;
        trans->localScale = Vector3::Lerp(trans->localScale, to, elapsed / half);
        co_await WaitForNextFrame{};
    }
    trans->localScale = to;
}

Routine EffectControl::MoveLocal(GameObject* obj, Vector3 to, float duration, Callback0 fn) {
    float elapsed = 0;
    const Vector3 from = obj->transform->localPosition;
    // `obj` may be hidden while the component running the tween stays active. The loop then ends,
    // the object still lands on `to`, and `fn` still runs.
    while (elapsed <= duration && obj->activeInHierarchy()) {
        obj->transform->localPosition = Vector3::Lerp(from, to, elapsed / duration);
        elapsed += Time::deltaTime;
        co_await WaitForNextFrame{};
    }
    obj->transform->localPosition = to;
    if (fn) fn();
}

Routine EffectControl::MoveLocalWaiter(GameObject* obj, Vector3 to, float duration, float time) {
    co_await WaitForSeconds(time);
    float elapsed = 0;
    // Read after the wait, so a move made during the delay counts as the starting point.
    const Vector3 from = obj->transform->localPosition;
    // The strict test lets a duration of 0 skip the loop, and with it the division, and go
    // straight to the final position.
    while (elapsed < duration) {
        const Vector3 p = Vector3::Lerp(from, to, elapsed / duration);
        // y is read afresh at each step, so another tween such as `MoveLocalSpecial` can drive the
        // height at the same time.
        obj->transform->localPosition = {p.x, obj->transform->localPosition.y, p.z};
        elapsed += Time::deltaTime;
        co_await WaitForNextFrame{};
    }
    obj->transform->localPosition = {to.x, obj->transform->localPosition.y, to.z};
}

Routine EffectControl::Move(GameObject* obj, Vector3 to, float duration, Callback0 fn) {
    float elapsed = 0;
    const Vector3 from = obj->transform->position();
    while (elapsed <= duration) {
        obj->transform->SetPosition(Vector3::Lerp(from, to, elapsed / duration));
        elapsed += Time::deltaTime;
        co_await WaitForNextFrame{};
    }
    obj->transform->SetPosition(to);
    if (fn) fn();
}

Routine EffectControl::MoveLocalSpecial(GameObject* obj, Vector3 to, float duration) {
    float elapsed = 0;
    const float from = obj->transform->localPosition.y;
    while (elapsed <= duration) {
        // Writes y alone, leaving x and z to whatever else moves the object.
        obj->transform->localPosition.y = Mathf::Lerp(from, to.y, elapsed / duration);
        elapsed += Time::deltaTime;
        co_await WaitForNextFrame{};
    }
    obj->transform->localPosition.y = to.y;
}

Routine EffectControl::MoveAnchor(RectTransform* rec, Vector2 to, float duration, Callback0 fn) {
    float elapsed = 0;
    const Vector2 from = rec->anchoredPosition;
    // The fraction is clamped, so the step that passes the duration lands on `to` itself.
    while (elapsed <= duration) {
        elapsed += Time::deltaTime;
        rec->anchoredPosition = Vector2::Lerp(from, to, elapsed / duration);
        co_await WaitForNextFrame{};
    }
    if (fn) fn();
}

Routine EffectControl::RotateLocalZ(GameObject* obj, Vector3 to, float duration) {
    float elapsed = 0;
    const Vector3 from = obj->transform->localEulerAngles;
    while (elapsed <= duration) {
        elapsed += Time::deltaTime;
        // All three angles are blended, not z alone, and without wrapping: from 350 to 10 the turn
        // goes back through 180 instead of taking the short way over 360.
        obj->transform->localEulerAngles = Vector3::Lerp(from, to, elapsed / duration);
        co_await WaitForNextFrame{};
    }
    obj->transform->localEulerAngles = to;
}

Routine EffectControl::FadeIn(GameObject* obj, float duration) { return FadeMaterial(obj, duration, 0, 1); }

Routine EffectControl::FadeOut(GameObject* obj, float duration) { return FadeMaterial(obj, duration, 1, 0); }

Routine EffectControl::FadeOutSprite(GameObject* obj, float duration) {
    const Color rgb = SpriteColor(obj);
    float elapsed = 0;
    while (elapsed <= duration) {
        elapsed += Time::deltaTime;
        // This fraction is not clamped: with a duration of 0.5 and frames of 0.2 the alpha runs
        // 0.6, 0.2, −0.2. The colour keeps that last alpha, so `obj` needs `FadeInSpriteNow` as
        // well as activation to be seen again.
        SetSpriteAlpha(obj, rgb, 1 - elapsed / duration);
        co_await WaitForNextFrame{};
    }
    obj->SetActive(false);
}

Routine EffectControl::FadeInCanvas(GameObject* obj, float duration) { return FadeGraphic(obj, duration, 0, 1); }

Routine EffectControl::FadeOutCanvas(GameObject* obj, float duration) { return FadeGraphic(obj, duration, 1, 0); }

Routine EffectControl::FadeInCanvasTo(GameObject* obj, float duration, float a) {
    return FadeGraphic(obj, duration, 0, a);
}

Routine EffectControl::DeActive(GameObject* obj, float duration, Callback0 fn) {
    co_await WaitForSeconds(duration);
    obj->SetActive(false);
    // Called after the deactivation, so a callback that shows `obj` again is not undone.
    if (fn) fn();
}

Routine EffectControl::StartShakeGO(GameObject* obj, float shakeRange, float duration) {
    const Vector3 start = obj->transform->position();
    float counter = 0;
    while (counter < duration) {
        counter += Time::unscaledDeltaTime;
        const float rx = RandomShakeRange(shakeRange);
        const float ry = RandomShakeRange(shakeRange);
        const float rz = RandomShakeRange(shakeRange);
        // Each offset is taken from `start`, not from the last position, so the jitter cannot
        // drift; any other move of the object during the shake is lost.
        obj->transform->SetPosition(start + Vector3{rx, ry, rz});
        co_await WaitForNextFrame{};
    }
    obj->transform->SetPosition(start);
}

Routine EffectControl::WaitForRealSeconds(float time) {
    // The deadline is fixed once, so frame lengths do not add up to an error; a `time` of 0 or
    // less ends without waiting a frame.
    const float until = Time::realtimeSinceStartup + time;
    while (Time::realtimeSinceStartup < until) co_await WaitForNextFrame{};
}

void EffectControl::MoveAnchorNow(GameObject* obj, Vector2 to) {
    // An object whose transform is not a UI rectangle is left where it is.
    if (auto* rec = AsRect(obj->transform)) rec->anchoredPosition = to;
}

void EffectControl::FadeInSpriteNow(GameObject* obj) { SetSpriteAlpha(obj, SpriteColor(obj), 1); }

void EffectControl::FadeOutNow(GameObject* obj) { SetMaterialAlpha(obj, 0); }

void EffectControl::FadeInNow(GameObject* obj) { SetMaterialAlpha(obj, 1); }

void EffectControl::FadeOutCanvasNow(GameObject* obj) { SetGraphicAlpha(obj, GraphicColor(obj), 0); }

void EffectControl::FadeInCanvasNow(GameObject* obj) { SetGraphicAlpha(obj, GraphicColor(obj), 1); }

}  // namespace tessera
