// An integer board coordinate: row `R`, then column `C`.
#pragma once

#include <string>

#include "platform/engine.hpp"

namespace tessera {

class Vec2 {
public:
    int R = 0;  ///< row
    int C = 0;  ///< column

    Vec2() = default;
    Vec2(int r, int c) : R(r), C(c) {}
    /// R = v.y and C = v.x, each truncated toward zero.
    explicit Vec2(Vector2 v) : R(static_cast<int>(v.y)), C(static_cast<int>(v.x)) {}

    /// The larger of the row and column distances.
    static int FastDistance(const Vec2& a, const Vec2& b);
    /// "(R,C)", e.g. "(3,5)".
    std::string Print() const;

    bool operator==(const Vec2&) const = default;
};

}  // namespace tessera
