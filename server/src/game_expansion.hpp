// A kept game laid out for the public page to play back: every set dealt with its pieces' shapes,
// every move with the cells it filled, the lines it cleared, its points, the running score and
// the board after it, all from the game's own rules, so the page computes nothing itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/rules.hpp"

namespace tessera::leaderboard {

/// The replay text played by `rules` as one JSON object:
/// {"rows","cols","start","score","over","board","sets":[{"kinds","pieces":[{"slot","kind",
/// "colour","cells"}],"firstMove"}],"moves":[{"set","slot","cells","colour","rows","cols",
/// "lines","points","score","board"}]}. Boards are row-major text, '.' for an empty cell, else
/// the block's colour digit; cells are [row, col]. None when the text does not play back.
std::optional<std::string> ExpandGame(const rules::Rules& rules, std::string_view replayText);

}  // namespace tessera::leaderboard
