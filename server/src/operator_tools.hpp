// The operator's tools: hiding a player, exporting a kept game and backing the SQLite store up,
// each run against the store a server may be serving at the same time.
#pragma once

#include <iosfwd>

#include "config.hpp"

namespace tessera::leaderboard {

/// Runs config.tool; what it writes goes to `out`, what went wrong to `err`. Returns the exit
/// status: 0 done, 1 the store refused or the player is unknown, 2 the store could not be opened.
int RunOperatorTool(const Config& config, std::ostream& out, std::ostream& err);

}  // namespace tessera::leaderboard
