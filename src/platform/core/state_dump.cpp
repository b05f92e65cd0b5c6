// Dump field registry.
#include "state_dump.hpp"

#include "time.hpp"

namespace engine {

void StateDump::Set(const std::string& name, std::function<Json()> read) {
    for (auto& field : fields_)
        if (field.first == name) {
            // Replacing the reader in place keeps the field's position in the dump.
            field.second = std::move(read);
            return;
        }
    fields_.emplace_back(name, std::move(read));
}

void StateDump::Clear() { fields_.clear(); }

Json StateDump::Build() {
    Json j = Json::object();
    j["frame"] = Time::frameCount;
    j["time"] = Time::PreciseTime();
    // Readers run only now, so whatever they refer to must live until Clear or a replacing Set.
    for (auto& [name, read] : fields_) j[name] = read();
    return j;
}

}  // namespace engine
