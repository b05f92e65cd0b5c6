// The replay text and its playback.
#include "rules/replay.hpp"

#include <algorithm>
#include <charconv>

#include "rules/game.hpp"

namespace tessera::rules {
namespace {

// A character's position here is the value it stands for, so A is 0, a is 26 and _ is 63. Encoding
// indexes the string and DigitValue searches it, so reordering it would change what every stored
// text means.
constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

int DigitValue(char ch) {
    const size_t at = kDigits.find(ch);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Splits `text` at each `sep`.
std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    for (size_t at; (at = text.find(sep, from)) != std::string_view::npos; from = at + 1)
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

// Succeeds only when the digits run to the end of the text, so trailing characters fail. Sixteen
// characters are enough for any 64-bit seed in hex; a value too large for T is reported by
// from_chars and fails too.
template <class T>
bool ParseWhole(std::string_view text, T& value, int base = 10) {
    if (text.empty() || text.size() > 16) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return ec == std::errc() && end == text.data() + text.size();
}

// Each side is bounded before the product is taken: the sides a sender names could overflow it.
bool ParseSize(std::string_view text, int& rows, int& cols) {
    const size_t x = text.find('x');
    return x != std::string_view::npos && ParseWhole(text.substr(0, x), rows) && ParseWhole(text.substr(x + 1), cols) &&
           rows > 0 && cols > 0 && rows <= kMaxCells && cols <= kMaxCells && rows * cols <= kMaxCells;
}

constexpr int kLastDigit = 32;  // digits from here on say that another digit follows

// Writes the least significant base-32 digit first, adding 32 to each digit that has another after
// it. For 70 the loop writes 6 + 32 = 38, which is "m", and the rest, 2, ends the time as "C",
// giving "mC". Zero still writes one character, "A", so the reader finds a time after every move.
void AppendTenths(std::string& text, int tenths) {
    auto rest = static_cast<unsigned>(std::clamp(tenths, 0, Replay::kMaxTenths));
    for (; rest >= kLastDigit; rest /= kLastDigit) text += kDigits[kLastDigit + rest % kLastDigit];
    text += kDigits[rest];
}

// Reads one time at `at`, moving past it; false when the digits run out or the value is too large.
bool ParseTenths(std::string_view text, size_t& at, int& tenths) {
    int64_t value = 0;
    int64_t scale = 1;
    // Six digits of five bits hold exactly the 30 bits of kMaxTenths, so a time still unfinished
    // after six is refused. This also keeps value and scale far inside 64 bits.
    for (int digits = 0; at < text.size() && digits < 6; ++digits) {
        const int digit = DigitValue(text[at++]);
        if (digit < 0) return false;
        value += (digit % kLastDigit) * scale;
        // A digit below 32 ends the time. Reading "mC" adds 38 % 32 = 6 first, then 2 * 32, and
        // stops at 70.
        if (digit < kLastDigit) {
            tenths = static_cast<int>(value);
            return value <= Replay::kMaxTenths;
        }
        scale *= kLastDigit;
    }
    return false;
}

// Appends to the group as it reads, so after a failure the group holds a partial list and must be
// dropped, as DecodeReplay does. It checks only that slot and cell are in range; whether the move
// is legal is found out in PlayReplay.
bool ParseMoves(std::string_view text, bool timed, int cols, int cells, Replay::Group& group) {
    for (size_t at = 0; at < text.size();) {
        if (at + 1 >= text.size()) return false;
        const int slot = text[at] - '0';
        const int cell = DigitValue(text[at + 1]);
        if (slot < 0 || slot >= kSlots || cell < 0 || cell >= cells) return false;
        // Cells are numbered row by row: on 8 columns "T" is 19, which is row 2, column 3. The
        // division needs cols above zero, which ParseSize has made sure of.
        group.moves.push_back({slot, cell / cols, cell % cols});
        at += 2;
        // The time goes into a fresh element of tenths right after its move is added, so the two
        // lists stay the same length and share an index.
        if (timed && !ParseTenths(text, at, group.tenths.emplace_back())) return false;
    }
    return true;
}

bool ParseTicket(std::string_view text) {
    return text.size() <= Replay::kMaxTicket && std::all_of(text.begin(), text.end(), [](char ch) {
               return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || ch == '-';
           });
}

// Takes the three kinds off the front when the set was dealt and leaves the rest to ParseMoves. A
// kind is only known to be one of the 64 digits here; PlayReplay compares it with the deal.
bool ParseGroup(std::string_view text, bool dealt, bool timed, int cols, int cells, Replay::Group& group) {
    if (dealt) {
        if (text.size() < 3) return false;
        std::array<int, 3> kinds{};
        for (size_t k = 0; k < 3; ++k)
            if ((kinds[k] = DigitValue(text[k])) < 0) return false;
        group.kinds = kinds;
        text.remove_prefix(3);
    }
    return ParseMoves(text, timed, cols, cells, group);
}

std::optional<Replay> Fail(ReplayError reason, ReplayError* error) {
    if (error) *error = reason;
    return std::nullopt;
}

}  // namespace

int64_t Replay::TotalTenths() const {
    // Two times at the limit still fit an int but three would not, so the sum is kept in 64 bits.
    int64_t total = 0;
    for (const Group& group : groups)
        for (const int tenths : group.tenths) total += tenths;
    return total;
}

int Replay::MoveCount() const {
    int moves = 0;
    for (const Group& group : groups) moves += static_cast<int>(group.moves.size());
    return moves;
}

std::string_view ReplayErrorText(ReplayError error) {
    switch (error) {
        case ReplayError::None: return "none";
        case ReplayError::Malformed: return "malformed replay";
        case ReplayError::UnknownVersion: return "unknown replay version";
        case ReplayError::BoardSize: return "replay for another board size";
        case ReplayError::IllegalMove: return "illegal move";
        case ReplayError::DealMismatch: return "deal does not match its seed";
        case ReplayError::Stopped: return "stopped before its end";
    }
    return "unknown";
}

std::string EncodeReplay(const Replay& replay) {
    char seed[17];
    // to_chars writes no terminating zero, so the string is built up to the returned end. It gives
    // lower-case hex without leading zeros, the one spelling DecodeReplay accepts.
    const auto end = std::to_chars(seed, seed + 16, replay.seed, 16).ptr;
    const bool timed = replay.version >= 2;
    std::string text = std::to_string(replay.version) + "." + std::to_string(replay.rows) + "x" +
                       std::to_string(replay.cols) + "." + std::string(seed, end) + "." +
                       static_cast<char>(replay.start) + ".";
    if (timed) text += replay.ticket + ".";
    for (size_t g = 0; g < replay.groups.size(); ++g) {
        if (g) text += '/';
        const Replay::Group& group = replay.groups[g];
        if (group.kinds)
            for (int kind : *group.kinds) text += kDigits[static_cast<size_t>(kind)];
        for (size_t m = 0; m < group.moves.size(); ++m) {
            const Move& move = group.moves[m];
            text += static_cast<char>('0' + move.slot);
            text += kDigits[static_cast<size_t>(move.row * replay.cols + move.col)];
            // A move without a stored time is written as 0, because a version 2 reader expects a
            // time after each move.
            if (timed) AppendTenths(text, m < group.tenths.size() ? group.tenths[m] : 0);
        }
    }
    return text;
}

std::optional<Replay> DecodeReplay(std::string_view text, ReplayError* error) {
    if (error) *error = ReplayError::None;
    const std::vector<std::string_view> fields = Split(text, '.');
    int version = 0;
    if (fields.empty() || !ParseWhole(fields[0], version)) return Fail(ReplayError::Malformed, error);
    // The version is tested before the field count, so a text of another version is reported as
    // such and not as malformed.
    if (version != 1 && version != 2) return Fail(ReplayError::UnknownVersion, error);
    Replay replay;
    replay.version = version;
    const bool timed = version >= 2;
    const size_t fieldCount = timed ? 6 : 5;
    if (fields.size() != fieldCount || !ParseSize(fields[1], replay.rows, replay.cols) ||
        !ParseWhole(fields[2], replay.seed, 16) || fields[3].size() != 1 ||
        (fields[3][0] != 'N' && fields[3][0] != 'T') || (timed && !ParseTicket(fields[4])))
        return Fail(ReplayError::Malformed, error);
    // The cast is sound because the character was just checked to be N or T, the enum's two
    // values.
    replay.start = static_cast<Start>(fields[3][0]);
    if (timed) replay.ticket = std::string(fields[4]);
    const std::string_view body = fields[fieldCount - 1];
    const int cells = replay.rows * replay.cols;
    // Split would turn an empty body into one empty group, which fails for a dealt set; an empty
    // body means no groups at all.
    const std::vector<std::string_view> groups = body.empty() ? std::vector<std::string_view>() : Split(body, '/');
    for (size_t g = 0; g < groups.size(); ++g) {
        Replay::Group group;
        // Only the first group of a tutorial start lacks kinds, since its tray was laid out; each
        // later group opens with a deal.
        const bool dealt = g > 0 || replay.start == Start::Empty;
        if (!ParseGroup(groups[g], dealt, timed, replay.cols, cells, group)) return Fail(ReplayError::Malformed, error);
        replay.groups.push_back(std::move(group));
    }
    // One spelling per game: a leading zero, a padded size or an upper-case seed would give the
    // same game another text, and so another hash for the server to know it by.
    if (EncodeReplay(replay) != text) return Fail(ReplayError::Malformed, error);
    return replay;
}

std::optional<Game> PlayReplay(const Rules& rules, const Replay& replay, ReplayError* error, int* failedMove,
                               const std::function<bool()>& keepGoing) {
    constexpr int kMovesBetweenAsks = 256;
    const auto fail = [&](ReplayError reason, int move) -> std::optional<Game> {
        if (error) *error = reason;
        if (failedMove) *failedMove = move;
        return std::nullopt;
    };
    if (error) *error = ReplayError::None;
    if (replay.rows != rules.EmptyBoard().rows() || replay.cols != rules.EmptyBoard().cols())
        return fail(ReplayError::BoardSize, -1);
    Game game(rules, replay.seed, replay.start);
    game.SetRecordVersion(replay.version, replay.ticket);
    // Only the first set is dealt here; Apply deals the later ones when the tray empties. A record
    // without groups is a game before its first deal, so nothing is drawn for it.
    if (replay.start == Start::Empty && !replay.groups.empty()) game.DealSet();
    int played = 0;
    for (size_t g = 0; g < replay.groups.size(); ++g) {
        // A group opens exactly when its set was dealt: when the tray of the one before ran empty.
        if (game.record().groups.size() != g + 1) return fail(ReplayError::Malformed, played);
        const Replay::Group& group = replay.groups[g];
        // For the tutorial's first group neither side has kinds, and the two empty optionals
        // compare equal.
        if (group.kinds != game.record().groups[g].kinds) return fail(ReplayError::DealMismatch, played);
        for (size_t m = 0; m < group.moves.size(); ++m) {
            // If the previous move emptied the tray, a new set has already opened group g + 2 in
            // the game's record. Another move listed under the old group is then in the wrong
            // place.
            if (game.record().groups.size() != g + 1) return fail(ReplayError::Malformed, played);
            const int tenths = m < group.tenths.size() ? group.tenths[m] : 0;
            if (game.Apply(group.moves[m], nullptr, Mode::Normal, tenths) != Refusal::None)
                return fail(ReplayError::IllegalMove, played);
            // The count goes up before the question, so a stop reports the number of moves already
            // played, while an illegal move reports its own number from 0.
            if (++played % kMovesBetweenAsks == 0 && keepGoing && !keepGoing())
                return fail(ReplayError::Stopped, played);
        }
    }
    // When the last move empties the tray, the set dealt after it must be in the replay too, as a
    // group of kinds without moves.
    if (game.record().groups.size() != replay.groups.size()) return fail(ReplayError::Malformed, played);
    return game;
}

}  // namespace tessera::rules
