// The replay text and its playback.
#include "rules/replay.hpp"

#include <charconv>

#include "rules/game.hpp"

namespace tessera::rules {
namespace {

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

bool ParseGroup(std::string_view text, bool dealt, int cols, int cells, Replay::Group& group) {
    if (dealt) {
        if (text.size() < 3) return false;
        std::array<int, 3> kinds{};
        for (size_t k = 0; k < 3; ++k)
            if ((kinds[k] = DigitValue(text[k])) < 0) return false;
        group.kinds = kinds;
        text.remove_prefix(3);
    }
    if (text.size() % 2) return false;
    for (size_t i = 0; i < text.size(); i += 2) {
        const int slot = text[i] - '0';
        const int cell = DigitValue(text[i + 1]);
        if (slot < 0 || slot >= kSlots || cell < 0 || cell >= cells) return false;
        group.moves.push_back({slot, cell / cols, cell % cols});
    }
    return true;
}

std::optional<Replay> Fail(ReplayError reason, ReplayError* error) {
    if (error) *error = reason;
    return std::nullopt;
}

}  // namespace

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
    }
    return "unknown";
}

std::string EncodeReplay(const Replay& replay) {
    char seed[17];
    const auto end = std::to_chars(seed, seed + 16, replay.seed, 16).ptr;
    std::string text = std::to_string(Replay::kVersion) + "." + std::to_string(replay.rows) + "x" +
                       std::to_string(replay.cols) + "." + std::string(seed, end) + "." +
                       static_cast<char>(replay.start) + ".";
    for (size_t g = 0; g < replay.groups.size(); ++g) {
        if (g) text += '/';
        const Replay::Group& group = replay.groups[g];
        if (group.kinds)
            for (int kind : *group.kinds) text += kDigits[static_cast<size_t>(kind)];
        for (const Move& move : group.moves) {
            text += static_cast<char>('0' + move.slot);
            text += kDigits[static_cast<size_t>(move.row * replay.cols + move.col)];
        }
    }
    return text;
}

std::optional<Replay> DecodeReplay(std::string_view text, ReplayError* error) {
    if (error) *error = ReplayError::None;
    const std::vector<std::string_view> fields = Split(text, '.');
    int version = 0;
    if (fields.empty() || !ParseWhole(fields[0], version)) return Fail(ReplayError::Malformed, error);
    if (version != Replay::kVersion) return Fail(ReplayError::UnknownVersion, error);
    Replay replay;
    if (fields.size() != 5 || !ParseSize(fields[1], replay.rows, replay.cols) ||
        !ParseWhole(fields[2], replay.seed, 16) || fields[3].size() != 1 ||
        (fields[3][0] != 'N' && fields[3][0] != 'T'))
        return Fail(ReplayError::Malformed, error);
    replay.start = static_cast<Start>(fields[3][0]);
    const int cells = replay.rows * replay.cols;
    const std::vector<std::string_view> groups =
        fields[4].empty() ? std::vector<std::string_view>() : Split(fields[4], '/');
    for (size_t g = 0; g < groups.size(); ++g) {
        Replay::Group group;
        const bool dealt = g > 0 || replay.start == Start::Empty;
        if (!ParseGroup(groups[g], dealt, replay.cols, cells, group)) return Fail(ReplayError::Malformed, error);
        replay.groups.push_back(std::move(group));
    }
    // One spelling per game: a leading zero, a padded size or an upper-case seed would give the
    // same game another text, and so another hash for the server to know it by.
    if (EncodeReplay(replay) != text) return Fail(ReplayError::Malformed, error);
    return replay;
}

std::optional<Game> PlayReplay(const Rules& rules, const Replay& replay, ReplayError* error, int* failedMove) {
    const auto fail = [&](ReplayError reason, int move) -> std::optional<Game> {
        if (error) *error = reason;
        if (failedMove) *failedMove = move;
        return std::nullopt;
    };
    if (error) *error = ReplayError::None;
    if (replay.rows != rules.EmptyBoard().rows() || replay.cols != rules.EmptyBoard().cols())
        return fail(ReplayError::BoardSize, -1);
    Game game(rules, replay.seed, replay.start);
    if (replay.start == Start::Empty && !replay.groups.empty()) game.DealSet();
    int played = 0;
    for (size_t g = 0; g < replay.groups.size(); ++g) {
        // A group opens exactly when its set was dealt: when the tray of the one before ran empty.
        if (game.record().groups.size() != g + 1) return fail(ReplayError::Malformed, played);
        const Replay::Group& group = replay.groups[g];
        if (group.kinds != game.record().groups[g].kinds) return fail(ReplayError::DealMismatch, played);
        for (const Move& move : group.moves) {
            if (game.record().groups.size() != g + 1) return fail(ReplayError::Malformed, played);
            if (game.Apply(move) != Refusal::None) return fail(ReplayError::IllegalMove, played);
            ++played;
        }
    }
    if (game.record().groups.size() != replay.groups.size()) return fail(ReplayError::Malformed, played);
    return game;
}

}  // namespace tessera::rules
