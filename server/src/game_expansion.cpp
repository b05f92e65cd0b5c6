#include "game_expansion.hpp"

#include <bit>

#include <nlohmann/json.hpp>

#include "rules/game.hpp"
#include "rules/replay.hpp"

namespace tessera::leaderboard {

namespace {

using nlohmann::json;

json CellsOf(const rules::Board& board, rules::Mask cells) {
  json out = json::array();
  for (; cells != 0; cells &= cells - 1) {
    const rules::Cell cell = board.CellAt(std::countr_zero(cells));
    out.push_back({cell.r, cell.c});
  }
  return out;
}

// Row after row with nothing between them: the page reads cell i at index i.
std::string BoardText(const rules::Board& board) {
  std::string text = board.Text();
  std::erase(text, '\n');
  return text;
}

json LinesOf(rules::Mask lines) {
  json out = json::array();
  for (; lines != 0; lines &= lines - 1) out.push_back(std::countr_zero(lines));
  return out;
}

// A tray piece's shape as cells counted from its top-left corner, taken from its footprint laid
// at the first place it could go on an empty board.
json ShapeOf(const rules::Game& game, int slot) {
  const rules::Footprint& footprint = game.FootprintOf(slot);
  const rules::Board& empty = game.rules().EmptyBoard();
  const rules::Cell anchor = empty.CellAt(std::countr_zero(footprint.Region()));
  const rules::Mask covered = footprint.At(anchor.r, anchor.c);
  int top = empty.rows(), left = empty.cols();
  for (rules::Mask m = covered; m != 0; m &= m - 1) {
    const rules::Cell cell = empty.CellAt(std::countr_zero(m));
    top = std::min(top, cell.r);
    left = std::min(left, cell.c);
  }
  json cells = json::array();
  for (rules::Mask m = covered; m != 0; m &= m - 1) {
    const rules::Cell cell = empty.CellAt(std::countr_zero(m));
    cells.push_back({cell.r - top, cell.c - left});
  }
  return cells;
}

json SetOf(const rules::Game& game, const rules::Replay::Group& group, int firstMove) {
  json pieces = json::array();
  for (int slot = 0; slot < rules::kSlots; ++slot) {
    const rules::Piece& piece = game.tray[static_cast<std::size_t>(slot)];
    if (piece.Empty()) continue;
    pieces.push_back({{"slot", slot},
                      {"kind", piece.kind},
                      {"colour", piece.colour},
                      {"cells", ShapeOf(game, slot)}});
  }
  return {{"kinds", group.kinds ? json(*group.kinds) : json(nullptr)},
          {"pieces", std::move(pieces)},
          {"firstMove", firstMove}};
}

}  // namespace

std::optional<std::string> ExpandGame(const rules::Rules& rules, std::string_view replayText) {
  const std::optional<rules::Replay> replay = rules::DecodeReplay(replayText);
  if (!replay || replay->rows != rules.EmptyBoard().rows() ||
      replay->cols != rules.EmptyBoard().cols()) {
    return std::nullopt;
  }
  rules::Game game(rules, replay->seed, replay->start);
  json out = {{"rows", replay->rows},
              {"cols", replay->cols},
              {"start", std::string(1, static_cast<char>(replay->start))},
              {"board", BoardText(game.board)}};
  if (replay->start == rules::Start::Empty && !replay->groups.empty()) game.DealSet();
  json sets = json::array();
  json moves = json::array();
  for (std::size_t g = 0; g < replay->groups.size(); ++g) {
    const rules::Replay::Group& group = replay->groups[g];
    if (game.record().groups.size() != g + 1 || group.kinds != game.record().groups[g].kinds) {
      return std::nullopt;
    }
    sets.push_back(SetOf(game, group, static_cast<int>(moves.size())));
    for (const rules::Move& move : group.moves) {
      rules::Outcome outcome;
      if (game.record().groups.size() != g + 1 ||
          game.Apply(move, &outcome) != rules::Refusal::None) {
        return std::nullopt;
      }
      const rules::Resolution& done = outcome.resolution;
      moves.push_back({{"set", g},
                       {"slot", move.slot},
                       {"cells", CellsOf(game.board, done.placed)},
                       {"colour", outcome.colour},
                       {"rows", LinesOf(done.rows)},
                       {"cols", LinesOf(done.columns)},
                       {"lines", done.lines},
                       {"points", done.points},
                       {"score", game.score},
                       {"board", BoardText(game.board)}});
    }
  }
  if (game.record().groups.size() != replay->groups.size()) return std::nullopt;
  out["score"] = game.score;
  out["over"] = game.over;
  out["sets"] = std::move(sets);
  out["moves"] = std::move(moves);
  return out.dump();
}

}  // namespace tessera::leaderboard
