/*
 * Picks the directory from the environment alone and does not create it.
 */
#include "paths.hpp"

#include <cstdlib>

namespace tessera::leaderboard {

std::filesystem::path DataDirectory() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as the XDG specification asks.
  if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "tessera-leaderboard";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local/share/tessera-leaderboard";
  return "tessera-leaderboard";
}

}  // namespace tessera::leaderboard
