// The pulse routine.
#include "effects/scale_in_out.hpp"

namespace tessera {

// Runs an endless two-leg pulse between fixed ends, so cycles do not drift and the first step
// replaces whatever scale the object had.
void ScaleInOut::StartAnim() { StartCoroutine(Pulse()); }

Routine ScaleInOut::Pulse() {
    const Vector3 one = Vector3::one();
    for (;;) {
        for (float t = 0; t <= duration;) {
            t += Time::deltaTime;
            transform()->localScale = Vector3::Lerp(one, to, t / duration);
            co_await WaitForNextFrame{};
        }
        // Holds `to` for one extra frame; the return leg has no such pause.
        co_await WaitForNextFrame{};
        for (float t = 0; t <= duration;) {
            t += Time::deltaTime;
            transform()->localScale = Vector3::Lerp(to, one, t / duration);
            co_await WaitForNextFrame{};
        }
    }
}

}  // namespace tessera
