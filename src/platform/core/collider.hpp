// 2D box colliders: touch areas that receive the pointer, and floors that particles bounce on.
#pragma once

#include <vector>

#include "component.hpp"
#include "math.hpp"

namespace engine {

class Scene;

class BoxCollider2D : public Component {
public:
    /// Box size in the object's local units, scaled by its transform.
    Vector2 size = {1, 1};
    /// Box centre relative to the object's position, in local units.
    Vector2 offset;

    /// World-space bounds.
    Vector2 worldMin() const;
    Vector2 worldMax() const;
    bool OverlapPoint(Vector2 world) const;
};

/// Hit tests over the scene's colliders.
struct Physics2D {
    /// The active, enabled colliders whose object is on a layer in `layerMask` and that contain
    /// `world`; the one created last comes first.
    static std::vector<BoxCollider2D*> OverlapPointAll(const Scene& scene, Vector2 world, unsigned layerMask = ~0u);
};

/// Sends the pointer to colliders: a press calls OnMouseDown on every component of the object of
/// the topmost collider under it (the one created last); while held, OnMouseDrag; on release,
/// OnMouseUp to that same object, wherever the pointer is.
class PointerDispatch {
public:
    void Dispatch(Scene& scene);
    GameObject* captured() const { return captured_; }

private:
    GameObject* captured_ = nullptr;
};

}  // namespace engine
