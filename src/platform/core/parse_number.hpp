// Reading a number from a whole word of text, as the command line and the headless script do.
#pragma once

#include <charconv>
#include <cmath>
#include <string_view>
#include <type_traits>

namespace engine {

/// True when all of `text` is one number of type T (finite, for floating point); `out` holds it.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    if (text.empty() || ec != std::errc() || p != end) return false;
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
    return true;
}

}  // namespace engine
