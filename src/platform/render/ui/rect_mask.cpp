// Masks are axis-aligned on the screen: a turned mask clips to the box around it.
#include "rect_mask.hpp"

#include <algorithm>

#include "platform/core/game_object.hpp"
#include "platform/render/component_kind.hpp"
#include "rect_transform.hpp"

namespace engine {

Rect RectMask::ScreenBox(const Component& c) {
    const auto* rt = AsRect(c.transform());
    if (!rt) return {};
    const Rect r = rt->rect();
    const Affine m = rt->LocalToWorld();
    const Vector3 corners[4] = {m.Apply({r.x, r.y, 0}), m.Apply({r.x + r.width, r.y, 0}),
                                m.Apply({r.x, r.y + r.height, 0}), m.Apply({r.x + r.width, r.y + r.height, 0})};
    // Starting from a corner rather than zero keeps the box from stretching to the screen's
    // origin.
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vector3& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<Rect> RectMask::ClipOf(const Component& c) {
    std::optional<Rect> clip;
    for (const Transform* t = c.transform(); t; t = t->parent()) {
        const auto* mask = FirstOfKind<RectMask>(*t->gameObject, kind::RectMask);
        if (!mask || !mask->enabled()) continue;
        const Rect box = ScreenBox(*mask);
        // The nearest enabled mask sets the clip whole; an unset value means no mask so far, which
        // differs from an overlap of zero size.
        if (!clip) {
            clip = box;
            continue;
        }
        const float x0 = std::max(clip->x, box.x), y0 = std::max(clip->y, box.y);
        const float x1 = std::min(clip->x + clip->width, box.x + box.width);
        const float y1 = std::min(clip->y + clip->height, box.y + box.height);
        // Spans 0 to 100 and 60 to 160 leave 60 to 100, width 40. Spans 0 to 100 and 150 to 200
        // would give -50, which becomes 0, and masks further up cannot widen it again.
        clip = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    return clip;
}

}  // namespace engine
