// Where a piece fits: with its anchor on one cell, the first place in scan order (row-major from
// (0, 0)), at two places or more, or nowhere.
#pragma once

#include <bit>
#include <optional>

#include "rules/shape.hpp"

namespace tessera::rules {

inline bool FitsAt(const Board& board, const Footprint& piece, int r, int c) {
    const Mask cells = piece.At(r, c);
    return cells && !(cells & board.Filled());
}

inline bool FitsNowhere(const Board& board, const Footprint& piece) { return piece.Anchors(board) == 0; }

inline bool FitsTwiceOrMore(const Board& board, const Footprint& piece) {
    const Mask anchors = piece.Anchors(board);
    return (anchors & (anchors - 1)) != 0;
}

/// The first anchor cell where the piece fits; none when it fits nowhere.
inline std::optional<Cell> FirstFit(const Board& board, const Footprint& piece) {
    const Mask anchors = piece.Anchors(board);
    if (!anchors) return std::nullopt;
    return board.CellAt(std::countr_zero(anchors));
}

}  // namespace tessera::rules
