// Seeded games played by the game's rules, as a client would report them: a player who drops the
// first tray piece that fits at the first place it fits, until no piece fits or the moves run out.
#pragma once

#include <cstdint>
#include <string>

#include "rules/game.hpp"

namespace tessera::leaderboard::testing {

struct PlayedGame {
  rules::Game game;
  /// The game's replay text, as the game sends it.
  std::string replay;
};

/// The time each self-played move is recorded with: a second and a half, a person's pace.
inline constexpr int kPersonsMoveTenths = 15;

/// The game of `seed` from `start`, stopped after `maxMoves` moves if it lasts that long.
PlayedGame SelfPlay(const rules::Rules& rules, uint64_t seed,
                    rules::Start start = rules::Start::Empty, int maxMoves = 1 << 30);

/// The game of a seed handed out with `ticket`, each move taking `moveTenths`.
PlayedGame TicketedSelfPlay(const rules::Rules& rules, uint64_t seed, const std::string& ticket,
                            int maxMoves = 1 << 30, int moveTenths = kPersonsMoveTenths);

}  // namespace tessera::leaderboard::testing
