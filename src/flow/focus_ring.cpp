// Following the focused button.
#include "flow/focus_ring.hpp"

#include "platform/render/ui/button.hpp"
#include "platform/render/ui/ui_events.hpp"

namespace tessera {

void FocusRing::Update() {
    const Scene* scene = Scene::Current();
    Button* focused = scene ? UiEvents::Focused(*scene) : nullptr;
    // The steps below run only when the focus changes; in between, the ring follows its button by
    // being its child.
    if (focused == on_) return;
    on_ = focused;
    if (!focused) {
        ring->transform()->SetParent(home);
        ring->gameObject->SetActive(false);
        return;
    }
    auto* target = AsRect(focused->transform());
    auto* rect = ring->rectTransform();
    ring->transform()->SetParent(target);
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->anchoredPosition = {0, 0};
    // With the anchors on the parent's corners, this is the extra size: a margin of 14 adds 28
    // each way, so a 200 by 60 button gets a 228 by 88 ring.
    rect->sizeDelta = {2 * margin, 2 * margin};
    rect->localScale = {1, 1, 1};
    if (paint) ring->sprite = paint(target->sizeDelta + Vector2(2 * margin, 2 * margin));
    ring->gameObject->SetActive(true);
}

}  // namespace tessera
