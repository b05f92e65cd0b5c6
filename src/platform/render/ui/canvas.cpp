// Canvas fitting and the once-a-frame UI pointer pass (run from the first canvas's Update).
#include "canvas.hpp"

#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/core/screen.hpp"
#include "platform/core/time.hpp"
#include "rect_transform.hpp"
#include "ui_events.hpp"

namespace engine {

float CanvasScaler::ScaleFactor() const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    const float lw = std::log2(float(Screen::width) / referenceResolution.x);
    const float lh = std::log2(float(Screen::height) / referenceResolution.y);
    return std::exp2(Mathf::Lerp(lw, lh, matchWidthOrHeight));
}

float Canvas::scaleFactor() const {
    const auto* scaler = GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactor() : 1.0f;
}

void Canvas::Fit() {
    auto* rt = AsRect(transform());
    if (!rt || AsRect(rt->parent())) return;
    const float k = scaleFactor();
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = {float(Screen::width) / k, float(Screen::height) / k};
    rt->localScale = {k, k, 1};
    rt->localEulerAngles = {};
    rt->localPosition = {Screen::width * 0.5f, Screen::height * 0.5f, 0};
}

Canvas* Canvas::Of(const Component& c) {
    for (const Transform* t = c.transform(); t; t = t->parent())
        if (auto* canvas = t->gameObject->GetComponent<Canvas>()) return canvas;
    return nullptr;
}

void Canvas::Awake() { Fit(); }

void Canvas::Update() {
    Fit();
    UiEvents::ProcessFrame(scene());
}

}  // namespace engine
