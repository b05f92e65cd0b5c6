// Transform arithmetic: local TRS maps composed up the parent chain.
#include "transform.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "game_object.hpp"
#include "scene.hpp"

namespace engine {

Vector3 Affine::ApplyLinear(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Vector3 Affine::Apply(Vector3 p) const { return ApplyLinear(p) + t; }

Affine Affine::operator*(const Affine& o) const {
    Affine r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    r.t = Apply(o.t);
    return r;
}

Affine Affine::Inverse() const {
    const float a = m[0][0], b = m[0][1], c = m[0][2], d = m[1][0], e = m[1][1], f = m[1][2], g = m[2][0], h = m[2][1],
                k = m[2][2];
    const float det = a * (e * k - f * h) - b * (d * k - f * g) + c * (d * h - e * g);
    Affine r;
    if (std::fabs(det) < 1e-12f) {
        r.t = t * -1.0f;  // a collapsed scale: undo the translation only
        return r;
    }
    const float inv = 1.0f / det;
    r.m[0][0] = (e * k - f * h) * inv;
    r.m[0][1] = (c * h - b * k) * inv;
    r.m[0][2] = (b * f - c * e) * inv;
    r.m[1][0] = (f * g - d * k) * inv;
    r.m[1][1] = (a * k - c * g) * inv;
    r.m[1][2] = (c * d - a * f) * inv;
    r.m[2][0] = (d * h - e * g) * inv;
    r.m[2][1] = (b * g - a * h) * inv;
    r.m[2][2] = (a * e - b * d) * inv;
    r.t = r.ApplyLinear(t) * -1.0f;
    return r;
}

namespace {
// Most objects are not turned: an angle of zero (of either sign) has the cosine 1 and itself as
// its sine, exactly what cos and sin return, without calling them.
float Cos(float radians) { return radians == 0 ? 1.0f : std::cos(radians); }
float Sin(float radians) { return radians == 0 ? radians : std::sin(radians); }
}  // namespace

Affine Affine::TRS(Vector3 p, Vector3 euler, Vector3 s) {
    constexpr float deg = Mathf::PI / 180.0f;
    const float cx = Cos(euler.x * deg), sx = Sin(euler.x * deg);
    const float cy = Cos(euler.y * deg), sy = Sin(euler.y * deg);
    const float cz = Cos(euler.z * deg), sz = Sin(euler.z * deg);
    // R = Ry · Rx · Rz: z first, then x, then y.
    const float r[3][3] = {
        {cy * cz + sy * sx * sz, -cy * sz + sy * sx * cz, sy * cx},
        {cx * sz, cx * cz, -sx},
        {-sy * cz + cy * sx * sz, sy * sz + cy * sx * cz, cy * cx},
    };
    Affine a;
    for (int i = 0; i < 3; ++i) {
        a.m[i][0] = r[i][0] * s.x;
        a.m[i][1] = r[i][1] * s.y;
        a.m[i][2] = r[i][2] * s.z;
    }
    a.t = p;
    return a;
}

namespace {
bool SameBits(Vector3 a, Vector3 b) {
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
           std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
}
}  // namespace

Affine Transform::LocalTRS(Vector3 position, Vector3 eulerDegrees, Vector3 scale) const {
    // TRS's translation is the position as given, and its other part depends on the angles and
    // scale alone. Compared by bits, so that -0 and NaN are kept apart as the computation keeps them.
    if (!kept_ || !SameBits(eulerDegrees, keptEuler_) || !SameBits(scale, keptScale_)) {
        turnAndScale_ = Affine::TRS({}, eulerDegrees, scale);
        keptEuler_ = eulerDegrees;
        keptScale_ = scale;
        kept_ = true;
    }
    Affine a = turnAndScale_;
    a.t = position;
    return a;
}

Affine Transform::LocalMatrix() const { return LocalTRS(localPosition, localEulerAngles, localScale); }

Affine Transform::LocalToWorld() const {
    Affine world = LocalMatrix();
    for (const Transform* p = parent_; p; p = p->parent_) world = p->LocalMatrix() * world;
    return world;
}

// Through the local matrices, so that a UI rect transform, placed by its anchors, is found where it
// is drawn. Only the translation is carried up the chain: it is what the full product's would be,
// operation for operation, without the linear parts' products.
Vector3 Transform::position() const {
    Vector3 p = LocalMatrix().t;
    for (const Transform* t = parent_; t; t = t->parent_) p = t->LocalMatrix().Apply(p);
    return p;
}

void Transform::SetPosition(Vector3 world) {
    if (gameObject) gameObject->scene().MarkChanged();
    localPosition = parent_ ? parent_->LocalToWorld().Inverse().Apply(world) : world;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale;
    for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale);
    return s;
}

float Transform::worldRotationZ() const {
    float z = localEulerAngles.z;
    for (const Transform* p = parent_; p; p = p->parent_) z += p->localEulerAngles.z;
    return z;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (gameObject) gameObject->scene().MarkChanged();
    const Vector3 worldPosition = position();
    const Vector3 worldScale = lossyScale();
    const float worldZ = worldRotationZ();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (gameObject) gameObject->RefreshActiveInHierarchy();
    if (!worldPositionStays) return;
    const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
    const auto divide = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    localScale = {divide(worldScale.x, ps.x), divide(worldScale.y, ps.y), divide(worldScale.z, ps.z)};
    localEulerAngles.z = worldZ - (parent_ ? parent_->worldRotationZ() : 0.0f);
    SetPosition(worldPosition);
}

}  // namespace engine
