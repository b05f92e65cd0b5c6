// The player's options: switches kept in the preferences, each under its own key, read at start
// and applied at once when changed. Every option is off unless the player turns it on, and an
// option never written leaves the preferences as they were.
#pragma once

#include <array>
#include <string>

namespace tessera {

enum class Option {
    TapToPlace = 0,  ///< tap a tray piece, then the board, then its shadow
    Symbols = 1,     ///< each gem colour carries a mark of its own
    CalmMotion = 2,  ///< no shakes, bursts or ripples; panels only fade, briefly
    Snap = 3,        ///< a drop a little off a fitting cell snaps to it
};

struct Options {
    static constexpr int kCount = 4;
    static constexpr std::array<Option, kCount> kAll = {Option::TapToPlace, Option::Symbols, Option::CalmMotion,
                                                        Option::Snap};

    /// The preference key of an option, also its name in the state dump.
    static const char* Key(Option option);
    /// The option's switch as it stands now.
    static bool On(Option option) { return on_[static_cast<size_t>(option)]; }
    /// Sets the switch and stores it under its key.
    static void Set(Option option, bool on);
    /// Reads every switch from the preferences; `calmMotion` forces calm motion on for this run
    /// without storing it (the command line asked for it).
    static void Load(bool calmMotion = false);

private:
    static inline std::array<bool, kCount> on_{};
};

}  // namespace tessera
