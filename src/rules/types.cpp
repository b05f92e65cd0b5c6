// Kind names, in enumeration order.
#include "rules/types.hpp"

namespace tessera {
namespace {
// A name's index must equal its kind's enum value: "New1" stands at index 12, the value of
// Types::New1.
constexpr std::array<std::string_view, kTypesCount> kNames = {"O0", "O1", "O2",  "I0", "I1",   "I2",   "I3",   "L0",
                                                              "L1", "T0", "LB0", "Z0", "New1", "New2", "New3", "New4"};
}  // namespace

std::string_view TypeName(Types type) {
    const auto i = static_cast<size_t>(type);
    // A negative value converts to a huge size_t, so this one bound also turns it into "?".
    return i < kNames.size() ? kNames[i] : std::string_view("?");
}

std::optional<Types> TypeFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Types>(i);
    return std::nullopt;
}

}  // namespace tessera
