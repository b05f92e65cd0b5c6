// The game's state as one JSON object, for the headless runner's `dump`: each subsystem registers
// the fields it owns, and they are printed in registration order after `frame` and `time`.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "json.hpp"

namespace engine {

struct StateDump {
    /// Adds (or replaces) a field; `read` is called at every dump.
    static void Set(const std::string& name, std::function<Json()> read);
    static void Clear();
    /// `frame`, `time`, then every registered field.
    static Json Build();

private:
    static inline std::vector<std::pair<std::string, std::function<Json()>>> fields_;
};

}  // namespace engine
