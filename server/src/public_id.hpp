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

private:
  std::string key_;
};

/// Reads the hashing key from the file, or makes a new random one there (owner-only permissions,
/// parent folders made as needed) when the file does not exist. Throws std::runtime_error when
/// the file cannot be read or made, or holds a key that is too short.
std::string LoadOrCreateKey(const std::filesystem::path& file);

}  // namespace tessera::leaderboard
