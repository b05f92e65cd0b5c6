// How the leaderboard writes scores and the own position: digits grouped by three with a full
// stop between groups and no decimals, as German writes numbers (1.234.567).
#pragma once

#include <cstdint>
#include <string>

namespace tessera {

/// `value` grouped by three from the right with "."; a minus sign before negative numbers.
std::string ScoreFormat(int64_t value);

}  // namespace tessera
