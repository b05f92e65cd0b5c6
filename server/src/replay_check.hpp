// Checking a reported best game: its replay is played again by the game's own rules (the
// rules library the game links), and a replay a device has sent before is known by its hash and
// not played again. Every node checks for itself; what it remembers is only a shortcut.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "rules/replay.hpp"
#include "rules/rules.hpp"

namespace tessera::leaderboard {

/// What a getTop report ranks. Verified: a game its replay proves, played on a seed the server
/// handed out (a ticket); a proven game without one is kept and shown to its player but ranks
/// nothing. Proven: every game its replay proves, ticket or not. Open: the reported number.
enum class ScorePolicy { Verified, Proven, Open };

/// "verified", "proven" or "open".
std::string_view PolicyName(ScorePolicy policy);

/// The slowest a person plays, in tenths of a second (server/README.md says how these were
/// chosen): a version 2 replay with a move quicker than `moveTenths`, or a whole game quicker
/// than `meanMoveTenths` a move, is refused.
struct PaceFloors {
  int moveTenths = 2;
  int meanMoveTenths = 5;
};

/// The CPU time one request may spend playing a replay back; the longest legal game takes a
/// fraction of it (server/README.md). 0 for no budget.
inline constexpr std::chrono::microseconds kReplayCpuBudget{50'000};

/// The longest replay text taken. The game writes about 3.4 characters a move, so this holds some
/// 19,000 moves: self-played games end within a hundred moves, and a player at two seconds a
/// move would need ten hours without a pause to reach it (server/README.md).
inline constexpr std::size_t kMaxReplayBytes = 64 * 1024;

enum class ReplayVerdict {
  Proven,
  Malformed,
  UnknownVersion,
  BoardSize,
  TooLarge,
  IllegalMove,
  DealMismatch,
  /// The game plays back but scores less than the report claims.
  BelowClaim,
  /// The game is already proven for another player: a game ranks once.
  Taken,
  /// The game's ticket already ranked another game.
  TicketUsed,
  /// A version 2 game played faster than a person can: a move, or the whole game, under the
  /// pace floors.
  TooFast,
  /// The ticket was not issued by this server, or not for this device and seed.
  BadTicket,
  /// The ticket is older than tickets are honoured, or the game took longer than its ticket has
  /// existed.
  StaleTicket,
  /// The playback used up the CPU time one request may spend on it.
  TooCostly,
};

/// The verdict's name in a 422 reply: "malformed", "unknown-version", "board-size",
/// "too-large", "illegal-move", "deal-mismatch", "below-claim", "taken", "ticket-used",
/// "too-fast", "bad-ticket", "stale-ticket", "too-costly" ("proven" for a proof).
std::string_view VerdictName(ReplayVerdict verdict);

struct ReplayCheck {
  ReplayVerdict verdict = ReplayVerdict::Malformed;
  /// The score the game reached, when it played back.
  int32_t score = 0;
  int moves = 0;
  /// The refused move's number, from 0; -1 when no move was refused.
  int failedMove = -1;
  /// Known by its hash from an earlier check of this device's; not played again.
  bool remembered = false;
  /// Hex SHA-256 of the replay text, the name it is kept under.
  std::string hash;
  /// The replay's version, seed and ticket (empty for none).
  int version = 0;
  uint64_t seed = 0;
  std::string ticket;
  /// The game's time, tenths of a second (0 for version 1).
  int64_t totalTenths = 0;
  bool Proven() const { return verdict == ReplayVerdict::Proven; }
};

/// A sentence for the operator and the client's log: the verdict and, where it helps, the move
/// or the scores.
std::string VerdictMessage(const ReplayCheck& check, int32_t claimed);

/// Plays reported games on the shipped board.
class ReplayChecker {
public:
  explicit ReplayChecker(rules::RulesConfig config, PaceFloors floors = {},
                         std::chrono::microseconds cpuBudget = kReplayCpuBudget);

  /// Whether the replay proves at least `claimed` for the device. Safe from any thread.
  ReplayCheck Check(const std::string& publicId, std::string_view replay, int32_t claimed);

  /// Remembers a proof once its report is stored, so that the device's next report of the same
  /// game is not played again.
  void Remember(const std::string& publicId, const ReplayCheck& check);

  /// Replays played back since the start, those known by their hash not counted.
  uint64_t Played() const { return played_.load(std::memory_order_relaxed); }

  const rules::Rules& Rules() const { return rules_; }

private:
  /// What a check found out, so that a remembered proof answers as the playback did.
  struct Proof {
    int32_t score;
    int moves;
    int version;
    uint64_t seed;
    std::string ticket;
    int64_t totalTenths;
  };
  /// TooFast, with the failing move, when a timed game is quicker than the floors.
  void CheckPace(const rules::Replay& replay, ReplayCheck& check) const;
  /// The most proofs held in each of the two generations: the older one is dropped whole when
  /// the newer fills, so the devices seen lately stay known.
  static constexpr std::size_t kProofsPerGeneration = 100'000;

  rules::Rules rules_;
  PaceFloors floors_;
  std::chrono::microseconds cpuBudget_;
  std::mutex mutex_;
  std::unordered_map<std::string, Proof> recent_;
  std::unordered_map<std::string, Proof> older_;
  std::atomic<uint64_t> played_{0};
};

/// The rules tessera-leaderboard checks by: the game's own, on its board.
rules::RulesConfig ShippedBoardRules();

/// The game a replay text plays, a line a move with its points, then its score and the verdict
/// (against `claimed` when given): what --check-replay prints. Sets `proven` to the verdict.
std::string DescribeReplay(const rules::Rules& rules, std::string_view text,
                           std::optional<int32_t> claimed, bool* proven);

}  // namespace tessera::leaderboard
