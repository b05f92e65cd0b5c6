// The saved game's text: the board, the score, the three tray slots and the deal count, as one
// preference string "board+score+slot0+slot1+slot2+deals". Reading checks the whole text before
// anything is handed out, so a damaged save is refused as a whole and never half restored.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessera {

/// A tray slot's piece as saved: its kind's name and its quarter turns.
struct SavedSlot {
    /// The kind as its enumerator reads ("L0"); a name the catalogue does not know restores as O0.
    std::string kind;
    /// Quarter turns, 0 to 3.
    int turns = 0;
};

struct SavedGame {
    /// Value written for an empty cell; every value from it up reads as empty.
    static constexpr int kEmptyCell = 9;
    /// Largest number a field may hold: nine digits, so no sum the game makes from it overflows.
    static constexpr int kMaxNumber = 999'999'999;
    /// Quarter turns a slot may hold: a fifth turn is the first again.
    static constexpr int kMaxTurns = 3;

    /// One value per cell, row-major from row 0: a palette ID, or kEmptyCell and up for empty.
    std::vector<int> cells;
    int score = 0;
    /// Slots 0, 1, 2; empty for a slot without a piece.
    std::array<std::optional<SavedSlot>, 3> slots;
    /// Sets dealt in this game.
    int count = 0;

    /// True when cell (row, col) of a board `cols` wide holds a block.
    bool HasBlock(int row, int col, int cols) const {
        return cells[static_cast<size_t>(row * cols + col)] < kEmptyCell;
    }
    int Cell(int row, int col, int cols) const { return cells[static_cast<size_t>(row * cols + col)]; }
};

/// The save's text: every cell value followed by "-", then "+"-separated score, slots ("name-turns"
/// or empty) and deal count; numbers in plain decimal.
std::string FormatSavedGame(const SavedGame& game);

/// Reads a text written for a board of `rows` × `cols` whose palette has `paletteSize` colours.
/// Empty when the text is damaged: not exactly six fields, not exactly one value per cell, a
/// field that is not a plain decimal number of at most nine digits, a cell value naming no
/// colour of the palette (below kEmptyCell), a turn count above kMaxTurns, or a slot without
/// its turn count.
std::optional<SavedGame> ParseSavedGame(std::string_view text, int rows, int cols, int paletteSize);

}  // namespace tessera
