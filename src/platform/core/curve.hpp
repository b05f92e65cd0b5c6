// Animation curves (keyframes with in/out tangents, Hermite between them) and colour gradients,
// as tween durations and particle colours are designed with.
#pragma once

#include <initializer_list>
#include <vector>

#include "math.hpp"

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   ///< slope arriving at the key
    float outTangent = 0;  ///< slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> k) : keys(k) {}

    /// Keys in increasing time.
    std::vector<Keyframe> keys;

    /// The curve's value at `t`; held at the first and last key's value outside them, 0 if empty.
    float Evaluate(float t) const;

    /// Straight from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// Smooth from (t0, v0) to (t1, v1), flat at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
};

struct GradientColorKey {
    Color color;
    float time = 0;
};
struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

class Gradient {
public:
    /// Colour and alpha keys in increasing time (0 to 1), blended linearly.
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;

    Color Evaluate(float t) const;
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
};

}  // namespace engine
