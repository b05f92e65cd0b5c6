// The sixteen piece kinds. Their names are also the saved game's text for a tray piece's kind.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tessera {

enum class Types : int32_t {
    O0 = 0,
    O1 = 1,
    O2 = 2,
    I0 = 3,
    I1 = 4,
    I2 = 5,
    I3 = 6,
    L0 = 7,
    L1 = 8,
    T0 = 9,
    LB0 = 10,
    Z0 = 11,
    New1 = 12,
    New2 = 13,
    New3 = 14,
    New4 = 15,
};

/// Number of kinds.
inline constexpr int kTypesCount = 16;

/// The kind's name as written in saved games ("O0" … "New4").
std::string_view TypeName(Types type);
/// The kind named exactly `name` (case-sensitive), if there is one.
std::optional<Types> TypeFromName(std::string_view name);

}  // namespace tessera
