/*
 * Judges whether a replay proves a claimed score by hashing its text, decoding it, playing it
 * again under the configured rules and testing its pace, then turns the verdict into a short name
 * or a sentence. A proof already held for the same player and text replaces the decoding, playback
 * and pace test, but the claim is compared afresh. Check only looks proofs up; the caller hands an
 * accepted result to Remember, which stores it in two generations of proofs guarded by one mutex.
 * A separate printer walks a replay move by move for an operator and ends with the same kind of
 * verdict.
 */
#include "replay_check.hpp"

#include <openssl/sha.h>

#include <charconv>
#include <ctime>

#include "rules/game.hpp"
#include "rules/replay.hpp"
#include "rules/shipped_board.hpp"
#include "rules/shipped_rules.hpp"
#include "rules/types.hpp"

namespace tessera::leaderboard {

namespace {

// Writes two digits for each byte, high half first, so the byte 0xA7 becomes "a7" and a SHA-256
// digest of 32 bytes becomes 64 characters.
std::string HexOf(const unsigned char* bytes, std::size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(size * 2);
  for (std::size_t i = 0; i < size; ++i) {
    hex.push_back(kDigits[bytes[i] >> 4]);
    hex.push_back(kDigits[bytes[i] & 0x0F]);
  }
  return hex;
}

std::string Sha256Hex(std::string_view text) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
  return HexOf(digest, sizeof digest);
}

// The switch has no default, so compilers that warn about unhandled enumerators point here when an
// error is added. A value outside the enumeration falls through to Malformed and so can never
// count as proven.
ReplayVerdict VerdictOf(rules::ReplayError error) {
  switch (error) {
    case rules::ReplayError::None: return ReplayVerdict::Proven;
    case rules::ReplayError::Malformed: return ReplayVerdict::Malformed;
    case rules::ReplayError::UnknownVersion: return ReplayVerdict::UnknownVersion;
    case rules::ReplayError::BoardSize: return ReplayVerdict::BoardSize;
    case rules::ReplayError::IllegalMove: return ReplayVerdict::IllegalMove;
    case rules::ReplayError::DealMismatch: return ReplayVerdict::DealMismatch;
    case rules::ReplayError::Stopped: return ReplayVerdict::TooCostly;
  }
  return ReplayVerdict::Malformed;
}

// A kind outside the known range is printed as its number, as in "kind -1", and is never cast to
// Types or passed to TypeName.
std::string KindNames(const std::array<int, 3>& kinds) {
  std::string names;
  for (const int kind : kinds) {
    if (!names.empty()) names += ' ';
    names += kind >= 0 && kind < kTypesCount ? std::string(TypeName(static_cast<Types>(kind)))
                                             : "kind " + std::to_string(kind);
  }
  return names;
}

// Only the difference between two readings taken on the same thread is meaningful. Nanoseconds are
// cut to whole microseconds, so 1999 ns counts as 1.
std::chrono::microseconds ThreadCpuTime() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::duration_cast<std::chrono::microseconds>(
                                                std::chrono::nanoseconds(now.tv_nsec));
}

// A 64-bit seed needs at most 16 hex digits, so the conversion cannot run out of room. No leading
// zeros are written (255 gives "ff"), and to_chars adds no terminator, which is why the string is
// built from the end pointer.
std::string SeedHex(uint64_t seed) {
  char digits[17];
  const auto end = std::to_chars(digits, digits + sizeof digits, seed, 16).ptr;
  return std::string(digits, end);
}

}  // namespace

std::string_view PolicyName(ScorePolicy policy) {
  switch (policy) {
    case ScorePolicy::Verified: return "verified";
    case ScorePolicy::Proven: return "proven";
    case ScorePolicy::Open: return "open";
  }
  return "verified";
}

// Taken, TicketUsed, BadTicket and StaleTicket are not results of Check, which neither looks up
// who owns a game nor judges its ticket but only passes the ticket on.
std::string_view VerdictName(ReplayVerdict verdict) {
  switch (verdict) {
    case ReplayVerdict::Proven: return "proven";
    case ReplayVerdict::Malformed: return "malformed";
    case ReplayVerdict::UnknownVersion: return "unknown-version";
    case ReplayVerdict::BoardSize: return "board-size";
    case ReplayVerdict::TooLarge: return "too-large";
    case ReplayVerdict::IllegalMove: return "illegal-move";
    case ReplayVerdict::DealMismatch: return "deal-mismatch";
    case ReplayVerdict::BelowClaim: return "below-claim";
    case ReplayVerdict::Taken: return "taken";
    case ReplayVerdict::TicketUsed: return "ticket-used";
    case ReplayVerdict::TooFast: return "too-fast";
    case ReplayVerdict::BadTicket: return "bad-ticket";
    case ReplayVerdict::StaleTicket: return "stale-ticket";
    case ReplayVerdict::TooCostly: return "too-costly";
  }
  return "malformed";
}

std::string VerdictMessage(const ReplayCheck& check, int32_t claimed) {
  // failedMove counts from 0 and the text from 1, so 0 reads "at move 1". With -1 this would read
  // "at move 0", so it may be used only where a particular move failed.
  const std::string at = " at move " + std::to_string(check.failedMove + 1);
  switch (check.verdict) {
    case ReplayVerdict::Proven:
      return "The replay proves a score of " + std::to_string(check.score) + ".";
    case ReplayVerdict::Malformed: return "The replay is not a replay of this game.";
    case ReplayVerdict::UnknownVersion:
      return "The replay is of a version this server does not know.";
    case ReplayVerdict::BoardSize: return "The replay is of a game on another board size.";
    case ReplayVerdict::TooLarge:
      return "The replay is longer than " + std::to_string(kMaxReplayBytes / 1024) + " KiB.";
    case ReplayVerdict::IllegalMove: return "The replay makes an illegal move" + at + ".";
    case ReplayVerdict::DealMismatch:
      return "The replay's pieces are not those its seed deals" + at + ".";
    case ReplayVerdict::BelowClaim:
      return "The replay scores " + std::to_string(check.score) + ", less than the reported " +
             std::to_string(claimed) + ".";
    case ReplayVerdict::Taken: return "The game is already on the board for another player.";
    case ReplayVerdict::TicketUsed: return "The game's ticket was already used for another game.";
    case ReplayVerdict::TooFast:
      // A failedMove of -1 means that no single move was too quick but the game's average was.
      return check.failedMove >= 0 ? "The replay is played faster than a person can" + at + "."
                                   : "The replay's game is played faster than a person can.";
    case ReplayVerdict::BadTicket: return "The game's ticket was not issued for this game.";
    case ReplayVerdict::StaleTicket:
      return "The game's ticket is too old, or older than the game is long.";
    case ReplayVerdict::TooCostly:
      return "The replay takes longer to check than this server allows.";
  }
  return {};
}

rules::RulesConfig ShippedBoardRules() {
  return rules::ShippedRulesConfig(rules::kBoardRows, rules::kBoardCols, rules::kPaletteColours);
}

ReplayChecker::ReplayChecker(rules::RulesConfig config, PaceFloors floors,
                             std::chrono::microseconds cpuBudget)
    : rules_(std::move(config)), floors_(floors), cpuBudget_(cpuBudget) {}

// Changes the verdict only on failure, so the caller has to test for TooFast afterwards. Replays
// below version 2 are not judged. The move number runs on across groups: with a floor of 3 tenths
// and times 5, 2 and 9, failedMove becomes 1, the second move.
void ReplayChecker::CheckPace(const rules::Replay& replay, ReplayCheck& check) const {
  if (replay.version < 2) return;
  int number = 0;
  for (const rules::Replay::Group& group : replay.groups) {
    for (const int tenths : group.tenths) {
      if (tenths < floors_.moveTenths) {
        check.verdict = ReplayVerdict::TooFast;
        check.failedMove = number;
        return;
      }
      ++number;
    }
  }
  // Multiplying instead of dividing avoids rounding and a division by zero when there are no
  // moves; the widening keeps the product from overflowing an int. With 10 moves and a mean floor
  // of 8 tenths, a total of 79 fails and 80 passes.
  if (check.totalTenths < static_cast<int64_t>(check.moves) * floors_.meanMoveTenths) {
    check.verdict = ReplayVerdict::TooFast;
  }
}

ReplayCheck ReplayChecker::Check(const std::string& publicId, std::string_view replay,
                                 int32_t claimed) {
  ReplayCheck check;
  // The size is tested first, so an oversized text is neither hashed nor decoded, and its result
  // carries no hash.
  if (replay.size() > kMaxReplayBytes) {
    check.verdict = ReplayVerdict::TooLarge;
    return check;
  }
  check.hash = Sha256Hex(replay);
  // The player is part of the key, so a proof held for one player is never found for another who
  // sends the same text.
  const std::string key = publicId + ':' + check.hash;
  std::optional<Proof> known;
  {
    // The proof is copied out and the lock dropped before any playback, so a long replay does not
    // hold up other threads. Two threads may therefore play the same new replay at once; Remember
    // then just overwrites one entry with the other.
    std::lock_guard lock(mutex_);
    if (const auto found = recent_.find(key); found != recent_.end()) {
      known = found->second;
    } else if (const auto old = older_.find(key); old != older_.end()) {
      known = old->second;
    }
  }
  if (known) {
    check.remembered = true;
    check.score = known->score;
    check.moves = known->moves;
    check.version = known->version;
    check.seed = known->seed;
    check.ticket = known->ticket;
    check.totalTenths = known->totalTenths;
  } else {
    // Counted before decoding, so texts that fail to decode are included. Relaxed order is enough
    // because no other data depends on the counter.
    played_.fetch_add(1, std::memory_order_relaxed);
    rules::ReplayError error = rules::ReplayError::None;
    const std::optional<rules::Replay> decoded = rules::DecodeReplay(replay, &error);
    if (!decoded) {
      check.verdict = VerdictOf(error);
      return check;
    }
    // Filled in before the playback, so that a replay refused for an illegal move or its cost
    // still reports its moves, seed and ticket.
    check.moves = decoded->MoveCount();
    check.version = decoded->version;
    check.seed = decoded->seed;
    check.ticket = decoded->ticket;
    check.totalTenths = decoded->TotalTenths();
    // The thread's own CPU time, so that a loaded machine's waits count against no one.
    const auto cpuStart = ThreadCpuTime();
    // Returns false once the playback has used up the budget; a budget of zero means no limit.
    // Decoding is not charged, since the clock is first read after it.
    const auto withinBudget = [&] {
      return cpuBudget_.count() == 0 || ThreadCpuTime() - cpuStart < cpuBudget_;
    };
    const std::optional<rules::Game> game =
        rules::PlayReplay(rules_, *decoded, &error, &check.failedMove, withinBudget);
    if (!game) {
      check.verdict = VerdictOf(error);
      return check;
    }
    // PlayReplay was given this field to write to; -1 tells VerdictMessage that no particular move
    // is at fault unless CheckPace names one.
    check.failedMove = -1;
    check.score = game->score;
    CheckPace(*decoded, check);
    // Without this return the comparison below would overwrite TooFast.
    if (check.verdict == ReplayVerdict::TooFast) return check;
  }
  // The claim is not part of a held proof, so it is compared on both paths. A score of 1200 proves
  // a claim of 1000 or 1200, while 1201 is BelowClaim.
  check.verdict = check.score >= claimed ? ReplayVerdict::Proven : ReplayVerdict::BelowClaim;
  return check;
}

// Stores only proven results that were really played. A proof found in the older generation is not
// moved to the newer one, so it is lost at the next turnover even if it is in use, and the replay
// is then played again.
void ReplayChecker::Remember(const std::string& publicId, const ReplayCheck& check) {
  if (!check.Proven() || check.remembered) return;
  std::lock_guard lock(mutex_);
  // A full generation replaces the older one, whose proofs are dropped together. This bounds
  // memory to two generations without tracking the age of each entry. The clear is needed because
  // a moved-from map is left in an unspecified state.
  if (recent_.size() >= kProofsPerGeneration) {
    older_ = std::move(recent_);
    recent_.clear();
  }
  recent_.insert_or_assign(
      publicId + ':' + check.hash,
      Proof{check.score, check.moves, check.version, check.seed, check.ticket, check.totalTenths});
}

// Walks the moves itself to print them, and takes the verdict from the same playback the server
// runs, so what the operator reads is what the server decided.
std::string DescribeReplay(const rules::Rules& rules, std::string_view text,
                           std::optional<int32_t> claimed, bool* proven) {
  std::string out;
  ReplayCheck check;
  rules::ReplayError error = rules::ReplayError::None;
  const std::optional<rules::Replay> replay =
      text.size() > kMaxReplayBytes ? std::nullopt : rules::DecodeReplay(text, &error);
  if (text.size() > kMaxReplayBytes) {
    check.verdict = ReplayVerdict::TooLarge;
  } else if (!replay) {
    check.verdict = VerdictOf(error);
  } else {
    out += "board " + std::to_string(replay->rows) + " x " + std::to_string(replay->cols) +
           ", seed " + SeedHex(replay->seed) + ", start " +
           (replay->start == rules::Start::Tutorial ? "the tutorial's third board" : "empty") +
           ", " + std::to_string(replay->MoveCount()) + " moves\n";
    check.moves = replay->MoveCount();
    const std::optional<rules::Game> played =
        rules::PlayReplay(rules, *replay, &error, &check.failedMove);
    check.verdict = VerdictOf(error);
    if (played) check.score = played->score;
    // The walk needs a game on the same board size as the rules; for another size only the heading
    // and the verdict are printed.
    if (replay->rows == rules.EmptyBoard().rows() && replay->cols == rules.EmptyBoard().cols()) {
      rules::Game game(rules, replay->seed, replay->start);
      // The loop expects the first set to be in the game's record already, and for an empty start
      // that takes this explicit deal. Later sets come from Apply.
      if (replay->start == rules::Start::Empty && !replay->groups.empty()) game.DealSet();
      int number = 0;
      bool stopped = false;
      for (std::size_t g = 0; g < replay->groups.size() && !stopped; ++g) {
        const rules::Replay::Group& group = replay->groups[g];
        // The game must have dealt exactly as many sets as the walk has reached. If the moves of
        // one group did not bring on the next set, the record is still one short and the walk
        // ends.
        if (game.record().groups.size() != g + 1) break;
        const auto& dealt = game.record().groups[g].kinds;
        if (group.kinds) out += "set: " + KindNames(*group.kinds) + "\n";
        // Both sides are optional: two empty ones match, while a set present on only one side is a
        // mismatch.
        if (group.kinds != dealt) {
          out += dealt ? "the seed deals " + KindNames(*dealt) + " here\n"
                       : "the seed deals nothing here\n";
          break;
        }
        for (const rules::Move& move : group.moves) {
          rules::Outcome outcome;
          const rules::Refusal refusal = game.Apply(move, &outcome);
          out += "move " + std::to_string(++number) + ": slot " + std::to_string(move.slot) +
                 " at row " + std::to_string(move.row) + ", col " + std::to_string(move.col);
          if (refusal != rules::Refusal::None) {
            out += ": refused, " + std::string(rules::RefusalText(refusal)) + "\n";
            // The break leaves only the inner loop; the flag ends the outer one.
            stopped = true;
            break;
          }
          out += ": +" + std::to_string(outcome.resolution.points) + " (" +
                 std::to_string(outcome.resolution.lines) + " lines), score " +
                 std::to_string(game.score) + (outcome.over ? ", game over" : "") + "\n";
        }
      }
      if (played) {
        out += "score " + std::to_string(played->score) +
               (played->over ? ", game over\n" : ", game still going on\n");
      }
    }
    // Applied only after a complete playback, so a decoding or playback failure keeps its own
    // verdict. Without a claim, the score is not held against anything.
    if (played && claimed && check.score < *claimed) check.verdict = ReplayVerdict::BelowClaim;
  }
  if (proven) *proven = check.Proven();
  out += "verdict: " + std::string(VerdictName(check.verdict)) + ": " +
         VerdictMessage(check, claimed.value_or(0)) + "\n";
  return out;
}

}  // namespace tessera::leaderboard
