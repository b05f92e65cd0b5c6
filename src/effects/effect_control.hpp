// Tweens: timed routines that move a value (position, scale, rotation, opacity) from where it is
// to a target over a duration. Each returns its routine without starting it; the caller starts it
// on one of its own components, so the tween ends early if that component's object goes inactive.
#pragma once

#include <functional>

#include "platform/engine.hpp"

namespace tessera {

class EffectControl {
public:
    /// Called when a tween ends; may be empty.
    using Callback0 = std::function<void()>;

    /// Local scale to `to` over `duration` seconds of game time, eased in and out; then `fn`.
    static Routine Scale(Transform* trans, Vector3 to, float duration, Callback0 fn);
    /// Local scale out to `outScale` and back to `to`, each over half of `duration`.
    static Routine ScaleInOut(Transform* trans, Vector3 to, Vector3 outScale, float duration);
    /// Local position to `to`, linearly; ends at once when `obj` is inactive; then `fn`.
    static Routine MoveLocal(GameObject* obj, Vector3 to, float duration, Callback0 fn);
    /// After `time` seconds, local x and z to those of `to`; y stays.
    static Routine MoveLocalWaiter(GameObject* obj, Vector3 to, float duration, float time);
    /// World position to `to`; then `fn`.
    static Routine Move(GameObject* obj, Vector3 to, float duration, Callback0 fn);
    /// Local y only, to that of `to`.
    static Routine MoveLocalSpecial(GameObject* obj, Vector3 to, float duration);
    /// Anchored position of `rec` to `to`; then `fn`.
    static Routine MoveAnchor(RectTransform* rec, Vector2 to, float duration, Callback0 fn);
    /// Local Euler angles to `to`, blended as numbers.
    static Routine RotateLocalZ(GameObject* obj, Vector3 to, float duration);
    /// The "_alpha" of `obj`'s mesh renderer material from 0 to 1.
    static Routine FadeIn(GameObject* obj, float duration);
    /// The "_alpha" of `obj`'s mesh renderer material from 1 to 0.
    static Routine FadeOut(GameObject* obj, float duration);
    /// The sprite colour's alpha from 1 down, then `obj` deactivated (the last alpha may dip below 0).
    static Routine FadeOutSprite(GameObject* obj, float duration);
    /// The UI graphic's alpha from 0 to 1 over `duration` seconds of unscaled time.
    static Routine FadeInCanvas(GameObject* obj, float duration);
    /// The UI graphic's alpha from 1 to 0 over `duration` seconds of unscaled time.
    static Routine FadeOutCanvas(GameObject* obj, float duration);
    /// The UI graphic's alpha from 0 to `a` over `duration` seconds of unscaled time.
    static Routine FadeInCanvasTo(GameObject* obj, float duration, float a);
    /// Waits `duration` seconds, deactivates `obj`, then `fn`.
    static Routine DeActive(GameObject* obj, float duration, Callback0 fn);
    /// Jitters the world position by up to `shakeRange` on each axis for `duration` real seconds.
    static Routine StartShakeGO(GameObject* obj, float shakeRange, float duration);
    /// Ends once `time` seconds of real time have passed.
    static Routine WaitForRealSeconds(float time);

    /// Sets the anchored position of `obj`'s UI rectangle.
    static void MoveAnchorNow(GameObject* obj, Vector2 to);
    /// Sets the sprite colour's alpha to 1.
    static void FadeInSpriteNow(GameObject* obj);
    /// Sets the "_alpha" of `obj`'s mesh renderer material to 0 / to 1.
    static void FadeOutNow(GameObject* obj);
    static void FadeInNow(GameObject* obj);
    /// Sets the UI graphic's alpha to 0 / to 1.
    static void FadeOutCanvasNow(GameObject* obj);
    static void FadeInCanvasNow(GameObject* obj);

    /// A uniform random float in [−|range|, |range|].
    static float RandomShakeRange(float range);
    /// Quartic ease in and out: 0 at 0, 0.5 at 0.5, 1 at 1.
    static float quartEaseInOut(float time);
};

}  // namespace tessera
