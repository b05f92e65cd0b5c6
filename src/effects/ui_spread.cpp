// The spread's delay, blend and turn.
#include "effects/ui_spread.hpp"

#include <utility>

namespace tessera {

// Plays a delay and then a spread on one counter, `t`. `OnEnable` rewinds, `Update` picks the
// phase and `Advance` moves scale and opacity together. A one-way spread stops because `t` stays
// at or above `Duration`.
void UISpread::OnEnable() {
    if (!enableAnimating) return;
    starting = false;
    t = 0;
    image = GetComponent<Graphic>();
    SetOpacity(fromOpacity);
    frSc = Vector3::one() * fromScale;
    toSc = Vector3::one() * toScale;
    transform()->localScale = frSc;
}

void UISpread::Update() {
    if (!enableAnimating) return;
    if (!starting) {
        t += Time::deltaTime;
        if (t >= delayStart) {
            starting = true;
            t = 0;
        }
        // The frame that ends the delay does not advance the spread.
        return;
    }
    if (t < Duration) Advance();
}

void UISpread::Advance() {
    t += Time::deltaTime;
    const float p = t / Duration;
    transform()->localScale = Vector3::Lerp(frSc, toSc, p);
    SetOpacity(Mathf::Lerp(fromOpacity, toOpacity, p));
    if (t >= Duration && repeating) {
        // Time beyond `Duration` is dropped, so each leg starts at zero.
        t = 0;
        std::swap(frSc, toSc);
        std::swap(fromOpacity, toOpacity);
    }
}

void UISpread::SetOpacity(float opacity) {
    if (image) image->color = image->color.WithAlpha(opacity);
}

}  // namespace tessera
