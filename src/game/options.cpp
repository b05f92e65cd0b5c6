// The options over the preference store.
#include "game/options.hpp"

#include "platform/core/prefs.hpp"

namespace tessera {

const char* Options::Key(Option option) {
    switch (option) {
        case Option::TapToPlace: return "taptoplace";
        case Option::Symbols: return "symbols";
        case Option::CalmMotion: return "calmmotion";
        case Option::Snap: return "snap";
    }
    return "";
}

void Options::Set(Option option, bool on) {
    on_[static_cast<size_t>(option)] = on;
    engine::PlayerPrefs::SetInt(Key(option), on ? 1 : 0);
}

void Options::Load(bool calmMotion) {
    // Read without writing a default, so that a player who never opens the options keeps the
    // preferences file exactly as it was.
    for (Option option : kAll) on_[static_cast<size_t>(option)] = engine::PlayerPrefs::GetInt(Key(option), 0) != 0;
    if (calmMotion) on_[static_cast<size_t>(Option::CalmMotion)] = true;
}

}  // namespace tessera
