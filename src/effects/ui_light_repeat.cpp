// The blink routine. It is started once, at start, so a light whose object is hidden and shown
// again stays as it was left.
#include "effects/ui_light_repeat.hpp"

namespace tessera {

void UILightRepeat::Start() {
    image = GetComponent<SpriteRenderer>();
    if (image) StartCoroutine(Blink());
}

Routine UILightRepeat::Blink() {
    image->SetEnabled(false);
    co_await WaitForSeconds(delayStart);
    for (;;) {
        image->SetEnabled(true);
        co_await WaitForSeconds(liveTime);
        image->SetEnabled(false);
        co_await WaitForSeconds(delayLoop);
    }
}

}  // namespace tessera
