// Where the server keeps its files by default: the XDG data directory.
#pragma once

#include <filesystem>

namespace tessera::leaderboard {

/// $XDG_DATA_HOME/tessera-leaderboard, else $HOME/.local/share/tessera-leaderboard, else
/// ./tessera-leaderboard when neither is set.
std::filesystem::path DataDirectory();

}  // namespace tessera::leaderboard
