// The bump routine: each step blends the current scale towards the target by the elapsed share.
#include "effects/on_change_scale.hpp"

namespace tessera {

void OnChangeScale::Awake() {
    from = transform()->localScale;
    to = from * f;
    running = false;
}

void OnChangeScale::OnChange() {
    if (running) StopCoroutine(scale);
    scale = StartCoroutine(Bump());
}

Routine OnChangeScale::Bump() {
    running = true;
    for (float t = 0; t <= duration;) {
        t += Time::deltaTime;
        transform()->localScale = Vector3::Lerp(transform()->localScale, to, t / duration);
        co_await WaitForNextFrame{};
    }
    co_await WaitForNextFrame{};
    for (float t = 0; t <= duration;) {
        t += Time::deltaTime;
        transform()->localScale = Vector3::Lerp(transform()->localScale, from, t / duration);
        co_await WaitForNextFrame{};
    }
    transform()->localScale = from;
    running = false;
}

}  // namespace tessera
