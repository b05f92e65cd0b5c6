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
    /// Local Euler angles to `to`, blended as numbers.
    static Routine RotateLocalZ(GameObject* obj, Vector3 to, float duration);
    /// Waits `duration` seconds, deactivates `obj`, then `fn`.
    static Routine DeActive(GameObject* obj, float duration, Callback0 fn);
    /// Jitters the world position by up to `shakeRange` on each axis for `duration` real seconds.
    static Routine StartShakeGO(GameObject* obj, float shakeRange, float duration);
    /// Ends once `time` seconds of real time have passed.
    static Routine WaitForRealSeconds(float time);

    /// A uniform random float in [−|range|, |range|].
    static float RandomShakeRange(float range);
    /// Quartic ease in and out: 0 at 0, 0.5 at 0.5, 1 at 1.
    static float quartEaseInOut(float time);
};

}  // namespace tessera
