// Collider bounds and pointer delivery.
#include "collider.hpp"

#include <algorithm>

#include "game_object.hpp"
#include "input.hpp"
#include "platform/render/camera.hpp"
#include "scene.hpp"

namespace engine {

// Computes collider bounds, finds the boxes under a point and delivers the pointer to the object
// that was hit. The bounds are axis-aligned, built from position and scale without rotation.
// Dispatch remembers the pressed object between calls, so drags and the release need no new hit
// test.
Vector2 BoxCollider2D::worldMin() const {
    const Vector3 p = transform()->position();
    const Vector3 s = transform()->lossyScale();
    return {p.x + (offset.x - size.x * 0.5f) * std::abs(s.x), p.y + (offset.y - size.y * 0.5f) * std::abs(s.y)};
}

// The absolute scale keeps the maximum above the minimum on a mirrored object: at x = 2 with width
// 4, no offset and scale -0.5, the box runs from 1 to 3.
Vector2 BoxCollider2D::worldMax() const {
    const Vector3 p = transform()->position();
    const Vector3 s = transform()->lossyScale();
    return {p.x + (offset.x + size.x * 0.5f) * std::abs(s.x), p.y + (offset.y + size.y * 0.5f) * std::abs(s.y)};
}

bool BoxCollider2D::OverlapPoint(Vector2 w) const {
    const Vector2 lo = worldMin(), hi = worldMax();
    return w.x >= lo.x && w.x <= hi.x && w.y >= lo.y && w.y <= hi.y;
}

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(const Scene& scene, Vector2 world, unsigned layerMask) {
    std::vector<BoxCollider2D*> hits;
    const auto& all = scene.colliders();
    // Walks backwards so that the collider added last leads the result, which Dispatch relies on.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        BoxCollider2D* box = *it;
        if (!box->isActiveAndEnabled()) continue;
        // The mask keeps the shift within 0 to 31, as a larger shift would be undefined.
        if (!(layerMask & (1u << (box->gameObject->layer & 31)))) continue;
        if (box->OverlapPoint(world)) hits.push_back(box);
    }
    return hits;
}

namespace {
template <class Call>
void Broadcast(GameObject* go, Call call) {
    // Index loop: a handler may add components.
    for (size_t i = 0; i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        if (c->isActiveAndEnabled()) call(c);
    }
}
}  // namespace

void PointerDispatch::Dispatch(Scene& scene) {
    Camera* cam = Camera::main();
    if (Input::GetMouseButtonDown(0) && cam) {
        const Vector3 w = cam->ScreenToWorldPoint(Input::mousePosition);
        auto hits = Physics2D::OverlapPointAll(scene, w.xy());
        // A press on empty space clears the capture, so the drag and release that follow reach
        // nobody.
        captured_ = hits.empty() ? nullptr : hits.front()->gameObject;
        if (captured_) Broadcast(captured_, [](Component* c) { c->OnMouseDown(); });
    } else if (Input::GetMouseButton(0) && captured_) {
        Broadcast(captured_, [](Component* c) { c->OnMouseDrag(); });
    }
    if (Input::GetMouseButtonUp(0) && captured_) {
        GameObject* go = captured_;
        // Cleared before the handlers run, so they already see no captured object.
        captured_ = nullptr;
        Broadcast(go, [](Component* c) { c->OnMouseUp(); });
    }
}

}  // namespace engine
