// Dealing, checking and applying moves.
#include "rules/game.hpp"

#include <algorithm>

#include "rules/fit.hpp"
#include "rules/tutorial.hpp"

namespace tessera::rules {
namespace {
constexpr int kTutorialThirdBoard = 3;
constexpr int kMiddleSlot = 1;
}  // namespace

std::string_view RefusalText(Refusal refusal) {
    switch (refusal) {
        case Refusal::None: return "legal";
        case Refusal::GameOver: return "the game is over";
        case Refusal::NoSuchSlot: return "no such tray slot";
        case Refusal::EmptySlot: return "the tray slot is empty";
        case Refusal::OffBoard: return "the piece would leave the board";
        case Refusal::Occupied: return "the piece would cover a block";
        case Refusal::TutorialRule: return "the tutorial asks for the gap";
    }
    return "unknown";
}

Game::Game(const Rules& rules, uint64_t seed, Start start) : board(rules.EmptyBoard()), rules_(&rules), stream_(seed) {
    // The first draw from the stream. Moving it after a deal would give the same seed other
    // pieces.
    nextColour_ = stream_.Range(0, rules.config().paletteSize);
    record_.rows = board.rows();
    record_.cols = board.cols();
    record_.seed = seed;
    record_.start = start;
    if (start != Start::Tutorial) return;
    // This call turns recorded_ off, so it must come before the line that turns it on.
    LayOutTutorial(kTutorialThirdBoard);
    // The third board is a start a record can name; the first two are never recorded.
    recorded_ = true;
    // The group that takes the moves made before the first deal.
    record_.groups.push_back({});
}

Game Game::Resumed(const Rules& rules, uint64_t seed, const Board& board, const Tray& tray, int count, int score) {
    Game game(rules, seed);
    game.board = board;
    game.tray = tray;
    // Colours passed in with the tray are replaced, in slot order and skipping empty slots: with a
    // palette of 5 and nextColour_ at 3, three pieces get 3, 4 and 0.
    for (Piece& piece : game.tray)
        if (!piece.Empty()) piece.colour = game.nextColour_++ % rules.config().paletteSize;
    game.count = count;
    game.score = score;
    // The record holds only a seed and a start, which do not lead to the position put in here.
    game.recorded_ = false;
    return game;
}

// n counts from 1, so board 3 reads entry 2 of the configured pieces. Only the middle slot is
// filled, so a single move empties the tray.
void Game::LayOutTutorial(int n) {
    recorded_ = false;
    tutorial_ = n < kTutorialThirdBoard;
    board = TutorialBoard(n, rules_->EmptyBoard());
    const TutorialPiece& piece = rules_->config().tutorial[static_cast<size_t>(n - 1)];
    tray = {};
    tray[kMiddleSlot] = {piece.kind, rules_->EffectiveTurns(piece.kind, piece.turns),
                         nextColour_++ % rules_->config().paletteSize};
}

// Draws whole sets until one is accepted. Rejected sets still use up stream draws and three
// colours each, so changing the test or the order of draws changes what a seed deals.
void Game::DealSet() {
    // Raised once per accepted set, outside the loop, so every retry draws its kinds with the same
    // count.
    count += 1;
    const Rules& r = *rules_;
    const int palette = r.config().paletteSize;
    for (;;) {
        std::array<int, kSlots> kinds{};
        for (int& kind : kinds) kind = r.DrawKind(count, stream_);
        for (int k = 0; k < kSlots; ++k)
            tray[static_cast<size_t>(k)] = {kinds[static_cast<size_t>(k)], 0, nextColour_++ % palette};
        // Turns are drawn after all three kinds, from the same stream.
        for (Piece& piece : tray) piece.turns = r.EffectiveTurns(piece.kind, stream_.Range(0, Rules::kTurns));
        // Adds three comparisons: a set with the refused kind in two slots passes, in all three it
        // is drawn again.
        const int refused = (kinds[0] == r.config().refusedTriple) + (kinds[1] == r.config().refusedTriple) +
                            (kinds[2] == r.config().refusedTriple);
        if (!NoPieceFits() && refused < kSlots) {
            record_.groups.push_back({kinds, {}, {}});
            return;
        }
    }
}

// The slot must be in range and hold a piece; callers test for an empty slot first.
const Footprint& Game::FootprintOf(int slot) const {
    const Piece& piece = tray[static_cast<size_t>(slot)];
    return rules_->FootprintOf(piece.kind, piece.turns);
}

bool Game::PieceFitsSomewhere(int slot) const {
    return !tray[static_cast<size_t>(slot)].Empty() && !FitsNowhere(board, FootprintOf(slot));
}

std::optional<Cell> Game::FirstFit(int slot) const {
    if (tray[static_cast<size_t>(slot)].Empty()) return std::nullopt;
    return rules::FirstFit(board, FootprintOf(slot));
}

// Empty slots count as not fitting, so an empty tray gives true. Apply therefore deals before it
// would ask this.
bool Game::NoPieceFits() const {
    for (int k = 0; k < kSlots; ++k)
        if (PieceFitsSomewhere(k)) return false;
    return true;
}

bool Game::TrayEmpty() const {
    for (const Piece& piece : tray)
        if (!piece.Empty()) return false;
    return true;
}

// The order matters: the range test guards the tray index, and the empty test guards the footprint
// lookup. An empty mask from At means the piece does not lie on the board there.
Refusal Game::Check(Move move, Mode mode) const {
    if (over) return Refusal::GameOver;
    if (move.slot < 0 || move.slot >= kSlots) return Refusal::NoSuchSlot;
    if (tray[static_cast<size_t>(move.slot)].Empty()) return Refusal::EmptySlot;
    const Mask cells = FootprintOf(move.slot).At(move.row, move.col);
    if (!cells) return Refusal::OffBoard;
    if (cells & board.Filled()) return Refusal::Occupied;
    if (mode == Mode::Tutorial && !TutorialAllows(board, cells)) return Refusal::TutorialRule;
    return Refusal::None;
}

void Game::SetRecordVersion(int version, std::string ticket) {
    record_.version = version;
    record_.ticket = version >= 2 ? std::move(ticket) : std::string();
}

// A refused move returns before anything is written, to the game or to outcome. Tutorial mode
// neither records the move, deals, nor ends the game.
Refusal Game::Apply(Move move, Outcome* outcome, Mode mode, int tenths) {
    if (const Refusal refusal = Check(move, mode); refusal != Refusal::None) return refusal;
    Piece& piece = tray[static_cast<size_t>(move.slot)];
    const Mask cells = FootprintOf(move.slot).At(move.row, move.col);
    if (outcome) {
        outcome->cells.clear();
        // Shape cells are offsets from the anchor. They are read here because the slot, which
        // piece refers to, is cleared further down.
        for (const Cell& k : rules_->ShapeOf(piece.kind, piece.turns).cells)
            outcome->cells.push_back({move.row + k.r, move.col + k.c});
        outcome->colour = piece.colour;
    }
    const Resolution resolution = Resolve(board, cells, piece.colour);
    score += resolution.points;
    piece = {};
    if (mode == Mode::Normal) {
        // A game that has not dealt yet, such as a resumed one, has no group to add to.
        if (record_.groups.empty()) record_.groups.push_back({});
        record_.groups.back().moves.push_back(move);
        // Times exist only from version 2 on, so the version has to be set before the first move
        // for moves and tenths to pair up.
        if (record_.version >= 2) record_.groups.back().tenths.push_back(std::clamp(tenths, 0, Replay::kMaxTenths));
    }
    const bool dealt = mode == Mode::Normal && TrayEmpty();
    // DealSet accepts only a set with a piece that fits, so the game can end only on a move that
    // leaves pieces in the tray.
    if (dealt) DealSet();
    else if (mode == Mode::Normal) over = NoPieceFits();
    if (outcome) {
        outcome->resolution = resolution;
        outcome->dealt = dealt;
        outcome->over = over;
    }
    return Refusal::None;
}

// Comparing the stream and the next colour makes later deals agree as well, given the same rules.
// The record is left out, so games with different histories can match.
bool Game::SameState(const Game& other) const {
    return board == other.board && tray == other.tray && count == other.count && score == other.score &&
           over == other.over && stream_ == other.stream_ && nextColour_ == other.nextColour_;
}

// Takes the lowest slot that fits anywhere, at its first cell in scan order, even if a later slot
// would fit nearer the top.
Refusal PlayFirstFit(Game& game, int tenths) {
    for (int slot = 0; slot < kSlots; ++slot)
        if (const std::optional<Cell> at = game.FirstFit(slot))
            return game.Apply({slot, at->r, at->c}, nullptr, Mode::Normal, tenths);
    return Refusal::GameOver;
}

}  // namespace tessera::rules
