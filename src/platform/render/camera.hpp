// The orthographic camera: what part of the world the screen shows, and conversions between
// screen pixels and world units.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace engine {

class Camera : public Component {
public:
    /// Half the visible height, in world units.
    float orthographicSize = 5;
    Color backgroundColor = Color::Hex(0x101522);

    /// Width over height of the screen.
    float aspect() const;
    /// Screen pixels (origin bottom left) to world units at z = 0.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// World units per screen pixel.
    float WorldPerPixel() const;

    ~Camera() override;
    void Awake() override;
    void OnDisable() override;

    /// The first enabled camera, as the game's main camera.
    static Camera* main();

private:
    static inline Camera* main_ = nullptr;
};

}  // namespace engine
