// The canvas button's press routine.
#include "flow/on_click_canvas_button.hpp"

#include "flow/main_audio.hpp"

namespace tessera {

void OnClickCanvasButton::Awake() {
    if (auto* press = GetComponent<engine::Button>()) press->onClick = [this] { OnClick(); };
}

void OnClickCanvasButton::OnEnable() {
    running = false;
    if (resetScale) transform()->localScale = Vector3::one();
}

// A press cut short by the application leaving is dropped with its animation: clearing the flag
// alone would let the next press start a second animation beside the first and fire twice.
void OnClickCanvasButton::OnApplicationPause(bool) {
    if (!resetScalePause) return;
    StopAllCoroutines();
    running = false;
    transform()->localScale = Vector3::one();
}

void OnClickCanvasButton::OnClick() {
    if (!running) StartCoroutine(ButtonClick());
}

void OnClickCanvasButton::StopAllIE() {
    if (!running) return;
    StopAllCoroutines();
    running = false;
}

void OnClickCanvasButton::Fire() {
    // An action may change the list (a panel rebinding its buttons); the press fires what was bound.
    const std::vector<std::function<void()>> actions = onClick;
    for (const auto& action : actions)
        if (action) action();
    if (!playSound) return;
    if (MainAudio* audio = MainAudio::Main()) audio->PlaySound(TypeAudio::SoundClick);
}

// If an action hides the button, the routine ends at its next wait with `running` still set;
// becoming active again clears it.
Routine OnClickCanvasButton::ButtonClick() {
    running = true;
    float t = 0;
    while (t < timeZoomOut) {
        transform()->localScale = Vector3::Lerp(Vector3::one(), scaleZoom, t / timeZoomOut);
        t += Time::unscaledDeltaTime;
        co_await WaitForNextFrame{};
    }
    Fire();
    t = 0;
    while (t < timeZoomIn) {
        transform()->localScale = Vector3::Lerp(scaleZoom, Vector3::one(), t / timeZoomIn);
        t += Time::unscaledDeltaTime;
        co_await WaitForNextFrame{};
    }
    transform()->localScale = Vector3::one();
    running = false;
}

}  // namespace tessera
