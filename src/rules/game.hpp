// One game as a value: the board, the tray of three, the sets dealt, the score, the deal's
// stream and the record of every deal and move. Applying a move checks it, resolves it, deals a
// new set when the tray empties and says whether the game is over; a refused move changes nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "rules/replay.hpp"
#include "rules/resolve.hpp"
#include "rules/rules.hpp"

namespace tessera::rules {

/// A tray piece: its kind, quarter turns and colour; kind -1 for an empty slot.
struct Piece {
    int kind = -1;
    int turns = 0;
    int colour = 0;
    bool Empty() const { return kind < 0; }
    bool operator==(const Piece&) const = default;
};

inline constexpr int kSlots = 3;
using Tray = std::array<Piece, kSlots>;

enum class Refusal {
    None,
    GameOver,
    NoSuchSlot,
    EmptySlot,
    OffBoard,
    Occupied,
    /// The tutorial's stricter rule: a cell of the piece fills neither the last gap of its row
    /// nor that of its column.
    TutorialRule,
};
std::string_view RefusalText(Refusal refusal);

/// How a move is played: a normal game's move, or a tutorial board's, which must fill the last
/// gaps and after which nothing is dealt and the game never ends.
enum class Mode { Normal, Tutorial };

/// What an applied move did.
struct Outcome {
    Resolution resolution;
    /// The piece's cells in its own order, anchor first.
    std::vector<Cell> cells;
    int colour = 0;
    /// The tray was empty after the move and a new set was dealt.
    bool dealt = false;
    /// No piece left in the tray fits.
    bool over = false;
};

class Game {
public:
    /// A new game on rules `rules` (which must outlive it), its deal seeded with `seed`. An empty
    /// start leaves board and tray empty for the first deal; the tutorial's start lays out its
    /// third board with its piece in the middle slot.
    Game(const Rules& rules, uint64_t seed, Start start = Start::Empty);
    /// A game taken up from a saved board, tray, set count and score, whose start is unknown: it
    /// plays on by the same rules but keeps no record. The tray's colours come from the deal.
    static Game Resumed(const Rules& rules, uint64_t seed, const Board& board, const Tray& tray, int count, int score);

    const Rules& rules() const { return *rules_; }

    Board board;
    Tray tray;
    /// Sets dealt in this game: 0 before the first.
    int count = 0;
    int score = 0;
    /// Set by a move after which no tray piece fits.
    bool over = false;

    /// Deals a new set: count + 1, three kinds by the weights of the new count, a colour each
    /// from the colour sequence and a quarter-turn count each, drawn again while none of the
    /// three fits or all three are the refused kind.
    void DealSet();
    /// Lays out the tutorial's board `n` (1 to 3) with its piece in the middle slot; a game laid
    /// out so is not recorded (a game that starts on the third board is made with Start::Tutorial).
    void LayOutTutorial(int n);
    /// Why the move would be refused, or None.
    Refusal Check(Move move, Mode mode = Mode::Normal) const;
    /// Applies the move unless it is refused; the refusal (None when applied). `tenths`: the
    /// tenths of a second since the previous move (the first: since the game began), recorded
    /// with the move.
    Refusal Apply(Move move, Outcome* outcome = nullptr, Mode mode = Mode::Normal, int tenths = 0);
    /// Records the game in another version (1: without times or ticket) or with the ticket its
    /// seed came with; before the first move.
    void SetRecordVersion(int version, std::string ticket = {});
    /// True when no piece in the tray fits, an empty tray included.
    bool NoPieceFits() const;
    bool TrayEmpty() const;
    bool PieceFitsSomewhere(int slot) const;
    /// The first place where slot's piece fits; none when it fits nowhere or the slot is empty.
    std::optional<Cell> FirstFit(int slot) const;
    /// The tray piece's footprint; the slot must hold a piece.
    const Footprint& FootprintOf(int slot) const;

    /// Everything dealt and played since the start, to play the game again.
    const Replay& record() const { return record_; }
    /// False for a resumed game, whose start is unknown, and for a tutorial board laid out.
    bool recorded() const { return recorded_; }
    /// True while the game is one of the tutorial's first two boards: a lesson, not a game the
    /// player keeps (the third board starts a game of its own).
    bool tutorial() const { return tutorial_; }
    /// The same game state, board, tray, count, score and deal (the record aside).
    bool SameState(const Game& other) const;

private:
    const Rules* rules_;
    Stream stream_;
    int nextColour_ = 0;
    Replay record_;
    bool recorded_ = true;
    bool tutorial_ = false;
};

/// Self-play's move: the first tray piece that fits, on its first place. The refusal, None when a
/// move was made (GameOver when the game is over or nothing fits). `tenths`: the move's time.
Refusal PlayFirstFit(Game& game, int tenths = 0);

}  // namespace tessera::rules
