// A game's record as compact, versioned text, and playing a record back by the rules. Version 1
// is "1.ROWSxCOLS.SEED.START.BODY": the version, the board's size, the deal's seed in hex, where
// the game began (N: an empty board; T: the tutorial's third board), and the body: one group
// per set dealt, separated by '/', each the three kinds dealt followed by the moves played from
// that set, two characters a move (the slot, then the anchor's cell index). The tutorial's start
// opens with a group of moves only: its tray was laid out, not dealt. Kinds and cells are
// written in the 64 characters A–Z a–z 0–9 - _.
// Version 2, "2.ROWSxCOLS.SEED.START.TICKET.BODY", adds the ticket the seed came with (empty for a
// seed of the game's own) and, after each move, the tenths of a second since the one before (the
// first move: since the game began), in base 32 with the least significant digit first: a digit
// of the last 32 characters says another follows, so most moves take one character.
// Each game has one text: numbers without leading zeros, the seed in lower-case hex.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessera::rules {

class Game;
class Rules;

enum class Start : char { Empty = 'N', Tutorial = 'T' };

/// A drop: the tray slot, and the board cell under the piece's anchor.
struct Move {
    int slot = 0;
    int row = 0;
    int col = 0;
    bool operator==(const Move&) const = default;
};

struct Replay {
    /// The version games are recorded in; version 1 records are still read and played.
    static constexpr int kVersion = 2;
    /// The longest ticket a record carries; its characters are 0–9, a–z and '-'.
    static constexpr size_t kMaxTicket = 64;
    /// A move's time is kept below this many tenths of a second (about three years).
    static constexpr int kMaxTenths = (1 << 30) - 1;

    struct Group {
        /// The set dealt; none for the tutorial's laid-out tray.
        std::optional<std::array<int, 3>> kinds;
        std::vector<Move> moves;
        /// Version 2: each move's tenths of a second since the one before; empty in version 1.
        std::vector<int> tenths;
        bool operator==(const Group&) const = default;
    };

    int version = kVersion;
    /// Version 2: the ticket the seed was handed out with; empty for none.
    std::string ticket;
    int rows = 0;
    int cols = 0;
    uint64_t seed = 0;
    Start start = Start::Empty;
    std::vector<Group> groups;

    int MoveCount() const;
    /// The whole game's time in tenths of a second: the sum of its moves' (0 in version 1).
    int64_t TotalTenths() const;
    bool operator==(const Replay&) const = default;
};

std::string EncodeReplay(const Replay& replay);

/// Why a text is not a replay, or why a replay does not play back.
enum class ReplayError {
    None,
    Malformed,
    UnknownVersion,
    BoardSize,
    IllegalMove,
    DealMismatch,
    /// The caller's budget ran out before the game was played to its end.
    Stopped,
};
std::string_view ReplayErrorText(ReplayError error);

/// Reads a text written by EncodeReplay; none (with the reason in `error`) when it is not one.
std::optional<Replay> DecodeReplay(std::string_view text, ReplayError* error = nullptr);

/// Plays `replay` again by `rules`: the same start, the deal its seed gives (checked against the
/// kinds it records) and each move, which must be legal. The game reached, or none with the
/// reason in `error` (and the failing move's number in `failedMove`, from 0). `keepGoing`, when
/// given, is asked every few hundred moves; once it says no, the playback stops (Stopped).
std::optional<Game> PlayReplay(const Rules& rules, const Replay& replay, ReplayError* error = nullptr,
                               int* failedMove = nullptr, const std::function<bool()>& keepGoing = {});

}  // namespace tessera::rules
