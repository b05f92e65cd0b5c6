// Continuous turning.
#include "effects/rotate.hpp"

namespace tessera {

// Adds a signed step to one Euler angle each frame: 90 degrees per second, `rotateRight` 1 and
// 0.02 s give -1.8.
void AxisTurner::OnEnable() {
    if (randomDirect) rotateRight = Random::value() > 0.5f ? -1.0f : 1.0f;
}

void AxisTurner::Update() {
    const float delta = -(Time::deltaTime * speed * rotateRight);
    Vector3& e = transform()->localEulerAngles;
    if (axis_ == 1) e.y += delta;
    else e.z += delta;
}

}  // namespace tessera
