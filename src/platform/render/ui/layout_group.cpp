// Children keep their horizontal anchors and x; only their vertical anchors, y and order change.
#include "layout_group.hpp"

#include "platform/core/game_object.hpp"
#include "rect_transform.hpp"

namespace engine {

void VerticalLayoutGroup::SetLayout() {
    auto* self = AsRect(transform());
    if (!self) return;
    float y = paddingTop;
    bool first = true;
    for (Transform* child : transform()->children()) {
        auto* rt = AsRect(child);
        if (!rt || !child->gameObject->activeSelf()) continue;
        if (!first) y += spacing;
        first = false;
        rt->anchorMin.y = rt->anchorMax.y = 1;
        const float h = rt->sizeDelta.y;
        rt->anchoredPosition.y = -(y + (1 - rt->pivot.y) * h);
        y += h;
    }
    y += paddingBottom;
    if (!controlHeight) return;
    // The height is set in the parent's units, as a fixed size against the anchors' span.
    const auto* parent = AsRect(self->parent());
    const float span = parent ? (self->anchorMax.y - self->anchorMin.y) * parent->size().y : 0;
    self->sizeDelta.y = y - span;
}

}  // namespace engine
