// The storage interface the rankings sit on, with one implementation per back end (SQLite on
// one machine, Redis for any number of stateless server nodes).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "time_windows.hpp"

namespace tessera::leaderboard {

/// One ranked entry as stored: players are known by their public id only.
struct StoredEntry {
  std::string publicId;
  int32_t score = 0;
  std::string name;
  /// Milliseconds since the epoch at which the entry reached its score.
  int64_t updateTime = 0;
};

/// A device's place in one window after a report.
struct Standing {
  int32_t score = 0;       ///< best score within the window
  int64_t updateTime = 0;  ///< when that score was first reached, ms since the epoch
  int32_t position = 0;    ///< 1 + the number of players with a higher score in the window
};

/// Why a report's proven game ranks nothing: each game ranks for one player, and each ticket
/// for one game.
enum class GameRefusal {
  None,
  /// The game is already proven for another player.
  Taken,
  /// The game's ticket already ranked another game.
  TicketUsed,
  /// The game's ticket is too old for a game the player has not sent before.
  StaleTicket,
};

/// What a store answers to a reported score.
struct ReportResult {
  std::string name;
  std::array<Standing, 3> standings;  ///< indexed by Window
  /// Set when the report's game was refused: then nothing was written.
  GameRefusal refusal = GameRefusal::None;
};

/// The proven game a report rests on, known to the store by its hash so that it ranks one
/// player only.
struct ProvenGame {
  /// Hex SHA-256 of the replay's canonical text.
  std::string hash;
  /// The ticket's id when the game was played on a seed the server handed out; empty for none.
  std::string ticket;
  /// The ticket is past its time: only a game already this player's may come again on it (the
  /// game sends its best game with every visit, long after it was played).
  bool staleTicket = false;
};

/// A device's best proven game, kept for audit.
struct KeptReplay {
  int32_t score = 0;
  /// Hex SHA-256 of the replay text.
  std::string hash;
  /// The replay text, zlib-compressed.
  std::string compressed;
  bool operator==(const KeptReplay&) const = default;
};

/// A reported best score.
struct Report {
  std::string publicId;
  int32_t score = 0;
  int64_t nowMillis = 0;
  std::array<Period, 3> periods;  ///< the windows holding nowMillis, indexed by Window
  std::string defaultName;        ///< the name a device seen for the first time gets
  /// A game that proves its score, played for the first time on this node; kept in place of
  /// the device's kept game when it scores higher.
  std::optional<KeptReplay> replay;
  /// The game behind the report, if it sent one: a game another player owns, or a ticket that
  /// ranked another game, makes the store refuse the whole report.
  std::optional<ProvenGame> game;
};

/// Durable rankings. Every method is safe to call from several threads at once and returns only
/// after its change is committed; failures of the back end throw StoreError.
class Store {
public:
  virtual ~Store() = default;

  /// Records the score in all three windows, keeping the higher of the stored and the reported
  /// score in each, keeps the report's replay when it beats the kept one, and returns the
  /// device's standings, all in one commit.
  virtual ReportResult Record(const Report& report) = 0;

  /// The first `count` entries of the period: highest score first, ties by earlier update;
  /// hidden players are left out.
  virtual std::vector<StoredEntry> Top(const Period& period, int count) = 0;

  /// Sets the display name of a known device; false when the device has never reported a score.
  virtual bool Rename(const std::string& publicId, const std::string& name) = 0;

  /// The device's best proven game; none when it never sent one.
  virtual std::optional<KeptReplay> Kept(const std::string& publicId) = 0;

  /// Takes a player off every top list, or puts them back; their scores and games stay. False
  /// when no player has that public id.
  virtual bool Hide(const std::string& publicId, bool hidden) = 0;

  /// Whether the back end answers.
  virtual bool Healthy() = 0;

  /// Whether any device has reported to this store: then its public ids were made with an id
  /// key, and a start must not make another.
  virtual bool HoldsPlayers() = 0;
};

/// A back end failed (I/O error, lost connection); the request gets a 503.
struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace tessera::leaderboard
