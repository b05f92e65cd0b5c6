// The sprite's world size against the camera's view.
#include "flow/fit_camera.hpp"

namespace tessera {

void FitCamera::Awake() {
    const float h = Camera::main()->orthographicSize;
    const Vector2 size = GetComponent<SpriteRenderer>()->sprite->worldSize();
    Vector3& scale = transform()->localScale;
    if (setFitX) scale.x = 2 * h / static_cast<float>(Screen::height) * static_cast<float>(Screen::width) / size.x;
    if (setFitY) scale.y = 2 * h / size.y;
    scale.z = 1;
}

}  // namespace tessera
