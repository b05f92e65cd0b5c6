// The board's size and the palette's, as plain numbers: the scene builds the board from them and
// the leaderboard server checks reported games on the same board.
#pragma once

namespace tessera::rules {

inline constexpr int kBoardRows = 8;
inline constexpr int kBoardCols = 8;
inline constexpr int kPaletteColours = 8;

}  // namespace tessera::rules
