// Position, rotation and scale of a scene object, relative to its parent, and the hierarchy.
#pragma once

#include <vector>

#include "component.hpp"
#include "math.hpp"

namespace engine {

/// A 3D affine map (3×3 linear part, row-major, plus translation) used for world placement.
struct Affine {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vector3 t;

    Vector3 Apply(Vector3 p) const;
    Vector3 ApplyLinear(Vector3 v) const;
    Affine operator*(const Affine& o) const;
    Affine Inverse() const;
    static Affine TRS(Vector3 position, Vector3 eulerDegrees, Vector3 scale);
};

class Transform : public Component {
public:
    /// Position relative to the parent, in the parent's units.
    Vector3 localPosition;
    /// Rotation relative to the parent, in degrees about x, y and z (applied z, x, then y).
    Vector3 localEulerAngles;
    Vector3 localScale = Vector3::one();

    Transform* parent() const { return parent_; }
    /// Moves this transform under `newParent` (or to the root). With `worldPositionStays` the
    /// world position is kept; otherwise the local values are.
    void SetParent(Transform* newParent, bool worldPositionStays = false);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& children() const { return children_; }

    /// World position.
    Vector3 position() const;
    void SetPosition(Vector3 world);
    /// World scale, ignoring rotation.
    Vector3 lossyScale() const;
    /// Rotation about z in world degrees.
    float worldRotationZ() const;

    /// Local-to-parent and local-to-world maps.
    virtual Affine LocalMatrix() const;
    Affine LocalToWorld() const;

protected:
    /// Affine::TRS, the same to the bit; the turn and scale part is kept from the last call and
    /// reused while the angles and scale stay the same, as they mostly do from frame to frame.
    Affine LocalTRS(Vector3 position, Vector3 eulerDegrees, Vector3 scale) const;

private:
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Affine turnAndScale_;
    mutable Vector3 keptEuler_, keptScale_;
    mutable bool kept_ = false;
};

}  // namespace engine
