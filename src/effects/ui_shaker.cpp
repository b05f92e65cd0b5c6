// The wobble routine.
#include "effects/ui_shaker.hpp"

namespace tessera {

// Repeats a three-leg wobble whose settings can be changed while it runs. `OnEnable` starts the
// loop, `Start` stores the settings that `Reset` brings back, and `ShakeVibrate` replaces them for
// the time being. The loop reads the fields as each leg or pause begins, so a change leaves the
// current leg as it is.
void UIShaker::Start() {
    if (duration == 0) return;
    preDelayOrigin = preDelay;
    durationOrigin = duration;
    delayOrigin = delay;
    fromAngleOrigin = fromAngle;
    toAngleOrigin = toAngle;
}

void UIShaker::OnEnable() {
    transform()->localEulerAngles = {};
    StartCoroutine(Wobble());
}

void UIShaker::Reset() {
    if (delayOrigin == 0) return;
    running = true;
    preDelay = preDelayOrigin;
    duration = durationOrigin;
    delay = delayOrigin;
    fromAngle = fromAngleOrigin;
    toAngle = toAngleOrigin;
}

void UIShaker::ShakeVibrate(float newDuration, float newFromAngle, float newToAngle) {
    duration = newDuration;
    fromAngle = newFromAngle;
    toAngle = newToAngle;
    delay = 0;
}

Routine UIShaker::Leg(float from, float to, float seconds) {
    for (float t = 0; t < seconds;) {
        t += Time::deltaTime;
        transform()->localEulerAngles = {0, 0, Mathf::Lerp(from, to, t / seconds)};
        co_await WaitForNextFrame{};
    }
}

Routine UIShaker::Wobble() {
    if (preDelay > 0) co_await WaitForSeconds(preDelay);
    for (;;) {
        // Tested once per round, so a pause lets the current wobble finish.
        if (running) {
            // The middle leg covers twice the angle in twice the time, which keeps the speed even:
            // by default 8 degrees in 0.1 s, then 16 in 0.2 s.
            co_await Leg(0, fromAngle, duration * 0.25f);
            co_await Leg(fromAngle, toAngle, duration * 0.5f);
            co_await Leg(toAngle, 0, duration * 0.25f);
        }
        co_await WaitForSeconds(delay);
    }
}

}  // namespace tessera
