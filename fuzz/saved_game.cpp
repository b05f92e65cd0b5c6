// The saved game's text as the preferences file may hold it after any damage: reading never
// crashes, anything it accepts keeps the limits it promises, and what it accepts is written
// back as a text that reads as the same game.
#include "board/saved_game.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "require.hpp"

namespace {

using fuzzing::Require;
using tessera::ParseSavedGame;
using tessera::SavedGame;

constexpr int kPalette = 8;

bool SameGame(const SavedGame& a, const SavedGame& b) {
    if (a.cells != b.cells || a.score != b.score || a.count != b.count) return false;
    for (size_t k = 0; k < a.slots.size(); ++k) {
        if (a.slots[k].has_value() != b.slots[k].has_value()) return false;
        if (a.slots[k] && (a.slots[k]->kind != b.slots[k]->kind || a.slots[k]->turns != b.slots[k]->turns))
            return false;
    }
    return true;
}

void Read(std::string_view text, int rows, int cols) {
    const std::optional<SavedGame> game = ParseSavedGame(text, rows, cols, kPalette);
    if (!game) return;
    Require(game->cells.size() == static_cast<size_t>(rows * cols), "a save holds one value per cell");
    for (int v : game->cells)
        Require(v >= 0 && (v < kPalette || v >= SavedGame::kEmptyCell) && v <= SavedGame::kMaxNumber,
                "a cell names a colour of the palette or is empty");
    Require(game->score >= 0 && game->score <= SavedGame::kMaxNumber, "the score is within its limit");
    Require(game->count >= 0 && game->count <= SavedGame::kMaxNumber, "the deal count is within its limit");
    for (const auto& slot : game->slots)
        Require(!slot || (slot->turns >= 0 && slot->turns <= SavedGame::kMaxTurns), "a slot's turns are 0 to 3");
    const std::string written = tessera::FormatSavedGame(*game);
    const std::optional<SavedGame> again = ParseSavedGame(written, rows, cols, kPalette);
    Require(again && SameGame(*game, *again), "a save written back reads as the same game");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The shipped board, and a board of two cells where a short text can be a whole save.
    Read(text, 8, 8);
    Read(text, 1, 2);
    return 0;
}
