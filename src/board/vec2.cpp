// Distance and text of a board coordinate.
#include "board/vec2.hpp"

#include <algorithm>
#include <cstdlib>

namespace tessera {

int Vec2::FastDistance(const Vec2& a, const Vec2& b) { return std::max(std::abs(a.R - b.R), std::abs(a.C - b.C)); }

std::string Vec2::Print() const {
    // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) on a chain of string additions.
    std::string text(1, '(');
    text += std::to_string(R);
    text += ',';
    text += std::to_string(C);
    text += ')';
    return text;
}

}  // namespace tessera
