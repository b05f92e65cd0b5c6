// The transform of a UI element: a rectangle placed inside its parent's rectangle by anchors
// (fractions of the parent), a pivot (a fraction of its own size), an anchored position and a
// size, then scaled and rotated about the pivot. A rect transform with no rect-transform parent
// is a canvas root, placed by its local position (the canvas puts it on the screen).
#pragma once

#include <typeinfo>

#include "platform/core/transform.hpp"
#include "platform/render/sprite.hpp"

namespace engine {

class RectTransform : public Transform {
public:
    /// Where the rectangle's corners hang in the parent, as fractions of its size; equal anchors
    /// give a fixed-size rectangle placed relative to that point.
    Vector2 anchorMin = {0.5f, 0.5f};
    Vector2 anchorMax = {0.5f, 0.5f};
    /// The pivot's offset from the anchors' reference point, in the parent's units.
    Vector2 anchoredPosition;
    /// The size, less the part the anchors stretch (with equal anchors: the size).
    Vector2 sizeDelta = {100, 100};
    /// The point the rectangle is placed, scaled and rotated by, as a fraction of its size.
    Vector2 pivot = {0.5f, 0.5f};

    /// Width and height in its own units.
    Vector2 size() const;
    /// The rectangle in its own units, relative to the pivot (y up).
    Rect rect() const;
    /// Whether a screen point (pixels, origin bottom left) lies inside.
    bool ContainsScreenPoint(Vector2 screen) const;
    /// The rectangle's centre on the screen.
    Vector2 ScreenCenter() const;

    Affine LocalMatrix() const override;
};

/// The rect transform of `t`, or null when it is a plain transform. Asked many times a frame:
/// the two types there are answer by their identity, without a cast.
inline const RectTransform* AsRect(const Transform* t) {
    if (!t) return nullptr;
    const std::type_info& type = typeid(*t);
    if (&type == &typeid(RectTransform)) return static_cast<const RectTransform*>(t);
    if (&type == &typeid(Transform)) return nullptr;
    return dynamic_cast<const RectTransform*>(t);
}
inline RectTransform* AsRect(Transform* t) {
    return const_cast<RectTransform*>(AsRect(static_cast<const Transform*>(t)));
}

}  // namespace engine
