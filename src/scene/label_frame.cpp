// The letters' box, placed in the label's rectangle by its alignment, against the frame's inner
// box, both on screen.
#include "scene/label_frame.hpp"

#include <algorithm>

namespace tessera::scene {
namespace {

// Half a pixel for rounding.
constexpr float kSlack = 0.5f;

struct Box {
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
};

Box OnScreen(const RectTransform& rect, Vector2 min, Vector2 max) {
    Box box;
    const Affine m = rect.LocalToWorld();
    for (Vector2 corner : {min, max, Vector2{min.x, max.y}, Vector2{max.x, min.y}}) {
        const Vector3 p = m.Apply(Vector3(corner.x, corner.y, 0));
        box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x), std::max(box.top, p.y)};
    }
    return box;
}

// Where the label's letters are, in its own rectangle's units: the anchors run left to right,
// then top to bottom, three a row.
Box Letters(const Text& label) {
    const Rect r = label.rectTransform()->rect();
    const Vector2 extent = label.fittedExtent();
    const int anchor = static_cast<int>(label.alignment);
    const float across = static_cast<float>(anchor % 3) / 2, up = 1 - static_cast<float>(anchor / 3) / 2;
    const float left = r.x + (r.width - extent.x) * across, bottom = r.y + (r.height - extent.y) * up;
    return OnScreen(*label.rectTransform(), {left, bottom}, {left + extent.x, bottom + extent.y});
}

}  // namespace

bool LabelFrame::LettersOff() const {
    const Text* label = GetComponent<Text>();
    if (!label || !frame || label->text.empty()) return false;
    const Rect f = frame->rect();
    const Box inner =
        OnScreen(*frame, {f.x + inset.x, f.y + inset.y}, {f.x + f.width - inset.x, f.y + f.height - inset.y});
    const Box letters = Letters(*label);
    return letters.left < inner.left - kSlack || letters.right > inner.right + kSlack ||
           letters.bottom < inner.bottom - kSlack || letters.top > inner.top + kSlack;
}

}  // namespace tessera::scene
