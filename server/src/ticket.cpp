/*
 * Signs and checks the tickets that tie a seed to one device and one moment. Issue and IssuedAt
 * both go through Mac, so checking means computing the same MAC again from the caller's device id
 * and seed and the time read out of the ticket. Nothing but the key is held between calls, and no
 * method changes it.
 */
#include "ticket.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <charconv>
#include <stdexcept>

namespace tessera::leaderboard {

namespace {

constexpr std::size_t kMacBytes = 16;

// Writes no leading zeros, so each value has exactly one spelling: 1000 gives "3e8". to_chars adds
// no terminator, hence the explicit end.
std::string Hex(uint64_t value) {
  char digits[17];
  const auto end = std::to_chars(digits, digits + sizeof digits, value, 16).ptr;
  return std::string(digits, end);
}

}  // namespace

TicketBook::TicketBook(std::string key) : key_(std::move(key)) {
  if (key_.size() < 16) throw std::invalid_argument("a ticket key needs at least 16 bytes");
}

// The fields are joined with a byte no field holds, so no two tickets sign the same text.
std::string TicketBook::Mac(std::string_view publicId, uint64_t seed, int64_t issuedMillis) const {
  std::string message = "tessera-ticket";
  message.push_back('\0');
  message.append(publicId).push_back('\0');
  message.append(Hex(seed)).push_back('\0');
  message.append(Hex(static_cast<uint64_t>(issuedMillis)));
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()),
       reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, &size);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string mac;
  for (std::size_t i = 0; i < kMacBytes; ++i) {
    mac.push_back(kDigits[digest[i] >> 4]);
    mac.push_back(kDigits[digest[i] & 0x0F]);
  }
  return mac;
}

std::string TicketBook::Issue(std::string_view publicId, uint64_t seed, int64_t nowMillis) const {
  return Hex(static_cast<uint64_t>(nowMillis)) + "-" + Mac(publicId, seed, nowMillis);
}

std::optional<int64_t> TicketBook::IssuedAt(std::string_view publicId, uint64_t seed,
                                            std::string_view ticket) const {
  const std::size_t dash = ticket.find('-');
  // The time needs 1 to 16 hex digits, 16 being the most a 64-bit value can take.
  if (dash == std::string_view::npos || dash == 0 || dash > 16) return std::nullopt;
  uint64_t issued = 0;
  const auto [end, error] = std::from_chars(ticket.data(), ticket.data() + dash, issued, 16);
  // from_chars stops at the first character that is no hex digit, so the end check rejects a time
  // such as "3g8". The upper limit keeps the cast to a signed time from turning negative.
  if (error != std::errc{} || end != ticket.data() + dash || issued > INT64_MAX)
    return std::nullopt;
  const std::string expected = Mac(publicId, seed, static_cast<int64_t>(issued));
  const std::string_view mac = ticket.substr(dash + 1);
  // The lengths are compared first because CRYPTO_memcmp reads that many bytes from both sides;
  // its running time does not tell where they differ.
  if (mac.size() != expected.size() ||
      CRYPTO_memcmp(mac.data(), expected.data(), expected.size()) != 0) {
    return std::nullopt;
  }
  // The issue time was signed as written: a leading zero would be another text of one ticket.
  if (Issue(publicId, seed, static_cast<int64_t>(issued)) != ticket) return std::nullopt;
  return static_cast<int64_t>(issued);
}

uint64_t TicketBook::DrawSeed() {
  uint64_t seed = 0;
  if (RAND_bytes(reinterpret_cast<unsigned char*>(&seed), sizeof seed) != 1) {
    throw std::runtime_error("the system's random source failed");
  }
  return seed;
}

}  // namespace tessera::leaderboard
