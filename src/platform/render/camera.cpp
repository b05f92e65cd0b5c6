// Orthographic projection: the camera's position is the centre of the screen.
#include "camera.hpp"

#include "platform/core/screen.hpp"
#include "platform/core/transform.hpp"

namespace engine {

float Camera::aspect() const { return Screen::height > 0 ? float(Screen::width) / float(Screen::height) : 1.0f; }

float Camera::WorldPerPixel() const { return Screen::height > 0 ? 2 * orthographicSize / float(Screen::height) : 0; }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 c = transform()->position();
    const float k = WorldPerPixel();
    return {c.x + (screen.x - Screen::width * 0.5f) * k, c.y + (screen.y - Screen::height * 0.5f) * k, 0};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 c = transform()->position();
    const float k = WorldPerPixel();
    if (k == 0) return {};
    return {(world.x - c.x) / k + Screen::width * 0.5f, (world.y - c.y) / k + Screen::height * 0.5f, 0};
}

// A scene going away takes its camera with it; the next scene's camera must become the main one.
Camera::~Camera() {
    if (main_ == this) main_ = nullptr;
}

void Camera::Awake() {
    if (!main_) main_ = this;
}

void Camera::OnDisable() {
    if (main_ == this) main_ = nullptr;
}

Camera* Camera::main() { return main_; }

}  // namespace engine
