// The grayscale fades, one frame at a time.
#include "board/color_controller.hpp"

namespace tessera {

void ColorController::GrayOn() { StartCoroutine(FadeIn()); }

void ColorController::GrayOffAnim() { StartCoroutine(FadeOut()); }

void ColorController::GrayOff() {
    Material::DisableKeyword(kKeyword);
    Material::SetGlobalFloat(kFactor, 0);
}

Routine ColorController::FadeIn() {
    Material::EnableKeyword(kKeyword);
    float t = 0;
    while (t < durationGray) {
        t += Time::deltaTime;
        // The last frame's step may pass the end; the factor never does.
        Material::SetGlobalFloat(kFactor, Mathf::Clamp01(t / durationGray) * maxGray);
        co_await WaitForNextFrame{};
    }
    Material::SetGlobalFloat(kFactor, maxGray);
}

Routine ColorController::FadeOut() {
    Material::EnableKeyword(kKeyword);
    float t = 0;
    while (t < durationGray) {
        Material::SetGlobalFloat(kFactor, maxGray * (1 - t / durationGray));
        t += Time::deltaTime;
        co_await WaitForNextFrame{};
    }
    Material::SetGlobalFloat(kFactor, 0);
    Material::DisableKeyword(kKeyword);
}

}  // namespace tessera
