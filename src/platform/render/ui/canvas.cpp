// Canvas fitting and the once-a-frame UI pointer pass (run from the first canvas's Update).
#include "canvas.hpp"

#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/core/game_object.hpp"
#include "platform/core/screen.hpp"
#include "platform/core/time.hpp"
#include "rect_transform.hpp"
#include "ui_events.hpp"

namespace engine {

bool CanvasScaler::Inputs::operator==(const Inputs& o) const {
    // By bits: a float setting that compares equal but differs (0 and -0) may give another factor.
    const auto bits = [](float v) { return std::bit_cast<uint32_t>(v); };
    return width == o.width && height == o.height && bits(reference.x) == bits(o.reference.x) &&
           bits(reference.y) == bits(o.reference.y) && bits(match) == bits(o.match);
}

float CanvasScaler::ScaleFactor() const {
    // A ratio to a zero or negative reference has no usable logarithm, so such a setting leaves
    // the canvas unscaled.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    const Inputs now{Screen::width, Screen::height, referenceResolution, matchWidthOrHeight};
    if (known_ && now == last_) return lastFactor_;
    // Blending logarithms makes opposite ratios cancel: a screen twice the reference width and
    // half its height gives 1 and -1, so a match of 0.5 yields 2^0 = 1, where a plain average
    // would yield 1.25.
    const float lw = std::log2(float(Screen::width) / referenceResolution.x);
    const float lh = std::log2(float(Screen::height) / referenceResolution.y);
    lastFactor_ = std::exp2(Mathf::Lerp(lw, lh, matchWidthOrHeight));
    last_ = now;
    known_ = true;
    return lastFactor_;
}

float Canvas::scaleFactor() const {
    const size_t count = gameObject->components().size();
    // Without a scaler, the search is repeated only after the component count changes, so one
    // added later is still found.
    if (!scaler_ && componentsSearched_ != count) {
        scaler_ = GetComponent<CanvasScaler>();
        componentsSearched_ = count;
    }
    return scaler_ ? scaler_->ScaleFactor() : 1.0f;
}

void Canvas::Fit() {
    auto* rt = AsRect(transform());
    // A canvas nested under another rectangle keeps its own layout; only a root canvas is fitted
    // to the screen.
    if (!rt || AsRect(rt->parent())) return;
    const float k = scaleFactor();
    rt->pivot = {0.5f, 0.5f};
    // Dividing by k offsets the scale below: a 540 × 1200 screen at k = 0.5 gets 1080 × 2400
    // units, which cover it exactly.
    rt->sizeDelta = {float(Screen::width) / k, float(Screen::height) / k};
    rt->localScale = {k, k, 1};
    rt->localEulerAngles = {};
    rt->localPosition = {Screen::width * 0.5f, Screen::height * 0.5f, 0};
}

// The walk starts at the object itself, so the nearest canvas wins over an outer one.
Canvas* Canvas::Of(const Component& c) {
    for (const Transform* t = c.transform(); t; t = t->parent())
        if (auto* canvas = t->gameObject->GetComponent<Canvas>()) return canvas;
    return nullptr;
}

void Canvas::Awake() { Fit(); }

void Canvas::Update() {
    // Fitting comes first so that the pointer pass runs with this canvas at the current screen
    // size.
    Fit();
    UiEvents::ProcessFrame(scene());
}

}  // namespace engine
