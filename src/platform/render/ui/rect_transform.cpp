// Anchor arithmetic: the pivot sits at the parent's anchor box, blended by the pivot, plus the
// anchored position.
#include "rect_transform.hpp"

namespace engine {

Vector2 RectTransform::size() const {
    // The recursion climbs to the root, whose size is its sizeDelta alone.
    const RectTransform* p = AsRect(parent());
    if (!p) return sizeDelta;
    const Vector2 ps = p->size();
    // Anchors 0 and 1 in a parent 1080 wide with a sizeDelta of -40 give a width of 1040.
    return {sizeDelta.x + (anchorMax.x - anchorMin.x) * ps.x, sizeDelta.y + (anchorMax.y - anchorMin.y) * ps.y};
}

Rect RectTransform::rect() const {
    const Vector2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Affine RectTransform::LocalMatrix() const {
    const RectTransform* p = AsRect(parent());
    if (!p) return Transform::LocalMatrix();
    const Rect pr = p->rect();
    const float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    const float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
    // Anchors 0.2 and 0.6 with pivot 0.5 give the fraction 0.4; in a parent running from -540 with
    // width 1080 that is x = -108, before the anchored position is added.
    const Vector3 at(pr.x + pr.width * ax + anchoredPosition.x, pr.y + pr.height * ay + anchoredPosition.y,
                     localPosition.z);
    return LocalTRS(at, localEulerAngles, localScale);
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    // Taking the point into local units keeps the test exact for turned or scaled rectangles;
    // points on the edges count as inside.
    const Vector3 local = LocalToWorld().Inverse().Apply(Vector3(screen.x, screen.y, 0));
    const Rect r = rect();
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

Vector2 RectTransform::ScreenCenter() const {
    const Rect r = rect();
    return LocalToWorld().Apply(Vector3(r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0)).xy();
}

}  // namespace engine
