// Device ids never leave the request that carries them: the store and the lists hold a keyed hash
// of each id instead, so a list of players cannot be used to rename them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tessera::leaderboard {

/// Longest accepted device id, in bytes.
inline constexpr std::size_t kMaxDeviceIdLength = 128;

/// Whether the text is 1 to kMaxDeviceIdLength printable ASCII characters.
bool IsValidDeviceId(std::string_view deviceId);

/// Turns device ids into public ids: HMAC-SHA256 under a secret key, the first 128 bits in
/// lower-case hex (32 characters).
class IdHasher {
public:
  /// key: the secret, at least 16 bytes.
  explicit IdHasher(std::string key);
  std::string PublicId(std::string_view deviceId) const;
  /// A key of its own for another use (`purpose` names it), made from this one, so that every
  /// node sharing the id key shares it too.
  std::string DerivedKey(std::string_view purpose) const;

private:
  std::string key_;
};

/// Reads the hashing key from the file, or makes a new random one there (owner-only permissions,
/// parent folders made as needed) when the file is missing or empty and the store has no
/// players yet. A store with players was hashed with a key, and a new one would make every
/// player a stranger, so then a missing or empty key file is an error. Throws
/// std::runtime_error, saying which of these it is, when the key cannot be read or made, or is
/// shorter than 16 bytes.
std::string LoadOrCreateKey(const std::filesystem::path& file, bool storeHoldsPlayers);

}  // namespace tessera::leaderboard
