/*
 * Replays a recorded game through the rules engine and writes what happens as JSON. ExpandGame
 * decodes the text, starts a fresh game from its seed and applies the moves one by one, while two
 * Writers collect the sets and the moves side by side. At each step the game's own record is
 * compared with the replay, and any disagreement gives none instead of a partial result. The
 * helpers read the live game, so they must be called at the right moment between moves.
 */
#include "game_expansion.hpp"

#include <bit>
#include <charconv>

#include "rules/game.hpp"
#include "rules/replay.hpp"

namespace tessera::leaderboard {

namespace {

// The JSON is written by hand: it holds only numbers and board texts of '.' and digits, and a
// long game's expansion stays a small fraction of a millisecond instead of several.
class Writer {
public:
  Writer& Raw(std::string_view text) {
    out_.append(text);
    return *this;
  }
  Writer& Number(long long value) {
    char digits[24];
    out_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    return *this;
  }
  Writer& Key(std::string_view key) {
    // The last character written decides on the comma, so the buffer must not be empty: an object
    // is opened with Raw before its first Key. Item works the same way with an opening bracket.
    if (out_.back() != '{') out_ += ',';
    out_.append("\"").append(key).append("\":");
    return *this;
  }
  // Nothing is escaped, so the text must hold no quote, backslash or control character. BoardText
  // strips the line breaks for that reason too.
  Writer& Text(std::string_view text) {
    out_.append("\"").append(text).append("\"");
    return *this;
  }
  Writer& Bool(bool value) { return Raw(value ? "true" : "false"); }
  /// Opens an array's next item: a comma unless it is the first.
  Writer& Item() {
    if (out_.back() != '[') out_ += ',';
    return *this;
  }
  std::string Take() { return std::move(out_); }

private:
  std::string out_;
};

// Row after row with nothing between them: the page reads cell i at index i.
std::string BoardText(const rules::Board& board) {
  std::string text = board.Text();
  std::erase(text, '\n');
  return text;
}

void WriteCells(Writer& out, const std::vector<rules::Cell>& cells) {
  out.Raw("[");
  for (const rules::Cell& cell : cells)
    out.Item().Raw("[").Number(cell.r).Raw(",").Number(cell.c).Raw("]");
  out.Raw("]");
}

std::vector<rules::Cell> CellsOf(const rules::Board& board, rules::Mask cells) {
  std::vector<rules::Cell> out;
  // Clearing the lowest set bit each round visits the cells in rising bit order: binary 10100
  // gives bit 2, then bit 4, then ends.
  for (; cells != 0; cells &= cells - 1) out.push_back(board.CellAt(std::countr_zero(cells)));
  return out;
}

void WriteLines(Writer& out, rules::Mask lines) {
  out.Raw("[");
  for (; lines != 0; lines &= lines - 1) out.Item().Number(std::countr_zero(lines));
  out.Raw("]");
}

// A tray piece's shape as cells counted from its top-left corner, taken from its footprint laid
// at the first place it could go on an empty board.
std::vector<rules::Cell> ShapeOf(const rules::Game& game, int slot) {
  const rules::Footprint& footprint = game.FootprintOf(slot);
  const rules::Board& empty = game.rules().EmptyBoard();
  const rules::Cell anchor = empty.CellAt(std::countr_zero(footprint.Region()));
  std::vector<rules::Cell> cells = CellsOf(empty, footprint.At(anchor.r, anchor.c));
  // Starting at the row and column counts, above any valid index, lets the first cell set both
  // minimums. Cells (1,2), (2,1) and (2,2) give top 1 and left 1, and become (0,1), (1,0) and
  // (1,1).
  int top = empty.rows(), left = empty.cols();
  for (const rules::Cell& cell : cells) {
    top = std::min(top, cell.r);
    left = std::min(left, cell.c);
  }
  for (rules::Cell& cell : cells) cell = {cell.r - top, cell.c - left};
  return cells;
}

// Reads the tray as it stands, so it has to run before the group's moves are applied. firstMove is
// an index into the moves array: after a first set of three moves, the second set gets 3.
void WriteSet(Writer& out, const rules::Game& game, const rules::Replay::Group& group,
              int firstMove) {
  out.Raw("{").Key("kinds");
  if (group.kinds) {
    out.Raw("[");
    for (const int kind : *group.kinds) out.Item().Number(kind);
    out.Raw("]");
  } else {
    out.Raw("null");
  }
  out.Key("pieces").Raw("[");
  for (int slot = 0; slot < rules::kSlots; ++slot) {
    const rules::Piece& piece = game.tray[static_cast<std::size_t>(slot)];
    if (piece.Empty()) continue;
    out.Item().Raw("{").Key("slot").Number(slot).Key("kind").Number(piece.kind);
    out.Key("colour").Number(piece.colour).Key("cells");
    WriteCells(out, ShapeOf(game, slot));
    out.Raw("}");
  }
  out.Raw("]").Key("firstMove").Number(firstMove).Raw("}");
}

// Expects the game after the move was applied, since score and board are taken from it. The cells
// filled come from the outcome, because a cleared line no longer shows them on the board.
void WriteMove(Writer& out, const rules::Game& game, std::size_t set, const rules::Move& move,
               const rules::Outcome& outcome) {
  const rules::Resolution& done = outcome.resolution;
  out.Item().Raw("{").Key("set").Number(static_cast<long long>(set)).Key("slot").Number(move.slot);
  out.Key("cells");
  WriteCells(out, CellsOf(game.board, done.placed));
  out.Key("colour").Number(outcome.colour).Key("rows");
  WriteLines(out, done.rows);
  out.Key("cols");
  WriteLines(out, done.columns);
  out.Key("lines").Number(done.lines).Key("points").Number(done.points);
  out.Key("score").Number(game.score).Key("board").Text(BoardText(game.board)).Raw("}");
}

}  // namespace

std::optional<std::string> ExpandGame(const rules::Rules& rules, std::string_view replayText) {
  const std::optional<rules::Replay> replay = rules::DecodeReplay(replayText);
  if (!replay || replay->rows != rules.EmptyBoard().rows() ||
      replay->cols != rules.EmptyBoard().cols()) {
    return std::nullopt;
  }
  rules::Game game(rules, replay->seed, replay->start);
  Writer sets, moves;
  sets.Raw("[");
  moves.Raw("[");
  // Copied now because the moves below change the board, while the JSON needs the opening one.
  const std::string startBoard = BoardText(game.board);
  // The loop expects one recorded group when g is 0, so an empty start deals its first set here. A
  // replay without groups deals nothing and must match a record that is empty as well.
  if (replay->start == rules::Start::Empty && !replay->groups.empty()) game.DealSet();
  int moveCount = 0;
  for (std::size_t g = 0; g < replay->groups.size(); ++g) {
    const rules::Replay::Group& group = replay->groups[g];
    // The game must be at exactly this set, with the same kinds as the replay claims. Nothing in
    // this loop deals, so later sets have to come out of Apply.
    if (game.record().groups.size() != g + 1 || group.kinds != game.record().groups[g].kinds) {
      return std::nullopt;
    }
    WriteSet(sets.Item(), game, group, moveCount);
    for (const rules::Move& move : group.moves) {
      rules::Outcome outcome;
      // The count is tested before each move as well: once Apply has dealt the next set, a further
      // move listed under the old group is refused without being played.
      if (game.record().groups.size() != g + 1 ||
          game.Apply(move, &outcome) != rules::Refusal::None) {
        return std::nullopt;
      }
      WriteMove(moves, game, g, move, outcome);
      ++moveCount;
    }
  }
  // Catches a set that was dealt after the last move but is absent from the replay, for example
  // three recorded groups against two.
  if (game.record().groups.size() != replay->groups.size()) return std::nullopt;
  Writer out;
  out.Raw("{").Key("rows").Number(replay->rows).Key("cols").Number(replay->cols);
  out.Key("start").Text(std::string(1, static_cast<char>(replay->start)));
  // Score and over are written after the loop, so they describe the end of the game, next to the
  // opening board.
  out.Key("board").Text(startBoard).Key("score").Number(game.score).Key("over").Bool(game.over);
  out.Key("sets").Raw(sets.Raw("]").Take()).Key("moves").Raw(moves.Raw("]").Take()).Raw("}");
  return out.Take();
}

}  // namespace tessera::leaderboard
