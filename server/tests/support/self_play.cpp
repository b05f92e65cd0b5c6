/*
 * Plays a seeded game with first-fit moves until it is over or the move limit is reached, then
 * returns it with its encoded record; the ticketed variant sets the record's version and ticket
 * before dealing.
 */
#include "self_play.hpp"

namespace tessera::leaderboard::testing {

PlayedGame SelfPlay(const rules::Rules& rules, uint64_t seed, rules::Start start, int maxMoves) {
  rules::Game game(rules, seed, start);
  // A start that already filled the tray keeps its pieces.
  if (game.TrayEmpty()) game.DealSet();
  for (int moves = 0; !game.over && moves < maxMoves; ++moves)
    rules::PlayFirstFit(game, kPersonsMoveTenths);
  std::string replay = rules::EncodeReplay(game.record());
  return {std::move(game), std::move(replay)};
}

PlayedGame TicketedSelfPlay(const rules::Rules& rules, uint64_t seed, const std::string& ticket,
                            int maxMoves, int moveTenths) {
  rules::Game game(rules, seed);
  game.SetRecordVersion(rules::Replay::kVersion, ticket);
  game.DealSet();
  for (int moves = 0; !game.over && moves < maxMoves; ++moves)
    rules::PlayFirstFit(game, moveTenths);
  // Encoded first, because the return moves the game away.
  std::string replay = rules::EncodeReplay(game.record());
  return {std::move(game), std::move(replay)};
}

}  // namespace tessera::leaderboard::testing
