// Decorations that keep turning while active: RotateY about the object's y axis (a coin-like
// flip), RotateZ about the view axis.
#pragma once

#include "platform/engine.hpp"

namespace tessera {

/// How fast a turner turns, and which way.
struct AxisTurnerSettings {
    /// Degrees per second.
    float speed = 90;
    /// Pick the direction at random each time the object becomes active.
    bool randomDirect = false;
    /// 1 or −1: the sense of the turn.
    float rotateRight = 1;
};

/// Turns its object by `speed` degrees per second about one axis; both turners share this.
class AxisTurner : public Component, public AxisTurnerSettings {
public:
    void OnEnable() override;
    void Update() override;

protected:
    explicit AxisTurner(int axis) : axis_(axis) {}

private:
    int axis_;
};

class RotateY : public AxisTurner {
public:
    RotateY() : AxisTurner(1) {}
};

class RotateZ : public AxisTurner {
public:
    RotateZ() : AxisTurner(2) {}
};

}  // namespace tessera
