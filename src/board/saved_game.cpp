// Writing and checking the saved game's text.
#include "board/saved_game.hpp"

namespace tessera {
namespace {

// Turns a saved game into one string and back, with both directions sharing the same two
// separators. Reading splits the text into fields, then passes each to a strict helper that
// reports failure instead of guessing. The result is built in a local object and returned only
// when every field has passed.
constexpr char kFieldSep = '+';
constexpr char kValueSep = '-';
// Board, score, three slots and deal count; ParseSavedGame relies on this order for its fixed
// indexes.
constexpr size_t kFields = 6;
constexpr size_t kMaxDigits = 9;

// Keeps empty parts, so n separators give n + 1 parts and an empty text gives one. The parts are
// views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    for (size_t from = 0;;) {
        const size_t at = text.find(sep, from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

// Plain decimal digits only: no sign, no space, at most nine of them, so the value fits and
// leaves room for the points still to come.
std::optional<int> Number(std::string_view text) {
    // Leading zeros pass: "007" reads as 7.
    if (text.empty() || text.size() > kMaxDigits) return std::nullopt;
    int value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return std::nullopt;
        value = value * 10 + (ch - '0');
    }
    return value;
}

// Every value is followed by "-", the last one too, so the split leaves one empty tail.
std::optional<std::vector<int>> Cells(std::string_view field, size_t cells, int paletteSize) {
    std::vector<std::string_view> values = Split(field, kValueSep);
    // Two cells written as "3-9-" split into "3", "9" and an empty tail, so three parts are
    // expected.
    if (values.size() != cells + 1 || !values.back().empty()) return std::nullopt;
    values.pop_back();
    std::vector<int> out;
    out.reserve(cells);
    for (std::string_view text : values) {
        const std::optional<int> v = Number(text);
        // With a palette of 7, values 0 to 6 are colours, 7 and 8 are refused, and 9 and up mean
        // empty.
        if (!v || (*v >= paletteSize && *v < SavedGame::kEmptyCell)) return std::nullopt;
        out.push_back(*v);
    }
    return out;
}

// An empty field is an empty slot; otherwise "name-turns".
bool Slot(std::string_view field, std::optional<SavedSlot>& out) {
    out.reset();
    if (field.empty()) return true;
    const size_t dash = field.find(kValueSep);
    if (dash == std::string_view::npos) return false;
    // Everything after the first dash must be a number, so "L0-1-2" fails. The name is not checked
    // here; FromSave looks it up.
    const std::optional<int> turns = Number(field.substr(dash + 1));
    if (!turns || *turns > SavedGame::kMaxTurns) return false;
    out = SavedSlot{std::string(field.substr(0, dash)), *turns};
    return true;
}

}  // namespace

std::string FormatSavedGame(const SavedGame& game) {
    std::string text;
    for (int v : game.cells) text += std::to_string(v) + kValueSep;
    text += kFieldSep + std::to_string(game.score);
    for (const std::optional<SavedSlot>& slot : game.slots) {
        // Written for an empty slot too, which keeps the field count at six. Cells 3 and 9, score
        // 20, one piece L0 turned once and 2 deals give "3-9-+20+L0-1+++2".
        text += kFieldSep;
        if (slot) text += slot->kind + kValueSep + std::to_string(slot->turns);
    }
    text += kFieldSep + std::to_string(game.count);
    return text;
}

std::optional<SavedGame> ParseSavedGame(std::string_view text, int rows, int cols, int paletteSize) {
    const std::vector<std::string_view> fields = Split(text, kFieldSep);
    // Negative sizes must be refused before the casts below, which would turn them into huge
    // counts.
    if (fields.size() != kFields || rows < 0 || cols < 0) return std::nullopt;
    SavedGame game;
    std::optional<std::vector<int>> cells =
        Cells(fields[0], static_cast<size_t>(rows) * static_cast<size_t>(cols), paletteSize);
    const std::optional<int> score = Number(fields[1]);
    const std::optional<int> count = Number(fields[5]);
    if (!cells || !score || !count) return std::nullopt;
    for (size_t k = 0; k < game.slots.size(); ++k)
        if (!Slot(fields[2 + k], game.slots[k])) return std::nullopt;
    game.cells = std::move(*cells);
    game.score = *score;
    game.count = *count;
    return game;
}

}  // namespace tessera
