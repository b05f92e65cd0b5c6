// Seeds the server hands out. A ticket binds a seed to one device and to the moment it was
// issued, under an HMAC with the server's key, so a node stores nothing per ticket and any node
// sharing the key can check it. Used by the new-game route; a daily challenge can issue the day's
// seed through the same book.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessera::leaderboard {

class TicketBook {
public:
  /// key: the secret the tickets are signed with, at least 16 bytes.
  explicit TicketBook(std::string key);

  /// A ticket for `seed` to the device whose public id is `publicId`, issued at `nowMillis`:
  /// "ISSUED-MAC", the issue time in lower-case hex milliseconds and 128 bits of the HMAC in hex.
  /// Its characters are those a replay's ticket field takes.
  std::string Issue(std::string_view publicId, uint64_t seed, int64_t nowMillis) const;

  /// When the ticket was issued, if this book issued it for that device and seed; none for a
  /// ticket that is damaged, forged, or another device's or seed's.
  std::optional<int64_t> IssuedAt(std::string_view publicId, uint64_t seed,
                                  std::string_view ticket) const;

  /// A seed no client can foresee, from the system's random source.
  static uint64_t DrawSeed();

private:
  std::string Mac(std::string_view publicId, uint64_t seed, int64_t issuedMillis) const;

  std::string key_;
};

}  // namespace tessera::leaderboard
