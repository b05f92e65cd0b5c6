#include "public_id.hpp"

#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace tessera::leaderboard {

namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kMinKeyBytes = 16;
constexpr std::size_t kPublicIdBytes = 16;

std::string Hex(const unsigned char* data, std::size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(size * 2);
  for (std::size_t i = 0; i < size; ++i) {
    out.push_back(kDigits[data[i] >> 4]);
    out.push_back(kDigits[data[i] & 0x0F]);
  }
  return out;
}

// Only trailing whitespace goes, above all the newline WriteNewKey puts after the key; left in, it
// would become part of the secret.
std::string Trimmed(std::string text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  return text;
}

// What the key file holds, trimmed; std::nullopt when it is missing.
std::optional<std::string> ReadKey(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    // A file that exists but cannot be opened must not pass for a missing one, or a new key could
    // be made in its place.
    if (!std::filesystem::exists(file)) return std::nullopt;
    throw std::runtime_error("cannot read the id key file " + file.string());
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Trimmed(text.str());
}

void SyncDirectory(const std::filesystem::path& dir) {
  // A key path without a folder part has an empty parent, which means the working directory.
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool synced = fd >= 0 && ::fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
  if (!synced) throw std::runtime_error("cannot sync the folder of the id key, " + dir.string());
}

// The key is written whole to a file of this process's own beside the key file, synced, and
// only then given the key file's name, so a start killed at any moment leaves either no key or
// the whole key. A new key is linked, which fails when another process made one meanwhile (then
// theirs is used); an empty one is replaced by renaming.
void WriteNewKey(const std::filesystem::path& file, bool replace) {
  const std::filesystem::path dir = file.parent_path();
  if (!dir.empty()) std::filesystem::create_directories(dir);
  std::array<unsigned char, kKeyBytes> random{};
  if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1) {
    throw std::runtime_error("no random bytes for a new id key");
  }
  const std::string text = Hex(random.data(), random.size()) + "\n";
  const std::filesystem::path temporary = file.string() + "." + std::to_string(::getpid()) + ".tmp";
  const auto fail = [&](const std::string& what) {
    const std::string reason = std::strerror(errno);
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw std::runtime_error("cannot " + what + " the id key file " + file.string() + ": " +
                             reason);
  };
  // A leftover of an earlier start with this process id is this process's to reuse.
  const int fd =
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) fail("create");
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  const bool synced = written && ::fsync(fd) == 0;
  ::close(fd);
  if (!synced) fail("write");
  if (replace) {
    if (::rename(temporary.c_str(), file.c_str()) != 0) fail("replace");
  } else {
    const bool linked = ::link(temporary.c_str(), file.c_str()) == 0;
    if (!linked && errno != EEXIST) fail("create");
    std::filesystem::remove(temporary);
  }
  SyncDirectory(dir);
}

}  // namespace

bool IsValidDeviceId(std::string_view deviceId) {
  if (deviceId.empty() || deviceId.size() > kMaxDeviceIdLength) return false;
  for (const char c : deviceId) {
    // Where char is signed, bytes from 0x80 up are negative and fail the first test; where it is
    // unsigned, they fail the second.
    if (c < 0x20 || c > 0x7E) return false;
  }
  return true;
}

IdHasher::IdHasher(std::string key) : key_(std::move(key)) {
  // The member is tested, not the parameter, which has been moved from.
  if (key_.size() < kMinKeyBytes) throw std::invalid_argument("id key shorter than 16 bytes");
}

std::string IdHasher::PublicId(std::string_view deviceId) const {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()),
       reinterpret_cast<const unsigned char*>(deviceId.data()), deviceId.size(), digest.data(),
       &length);
  return Hex(digest.data(), kPublicIdBytes);
}

// Device ids are printable, so a message that opens with a zero byte is never one of them: no
// public id is a derived key.
std::string IdHasher::DerivedKey(std::string_view purpose) const {
  std::string message(1, '\0');
  message.append(purpose);
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()),
       reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(),
       &length);
  return std::string(reinterpret_cast<const char*>(digest.data()), length);
}

std::string LoadOrCreateKey(const std::filesystem::path& file, bool storeHoldsPlayers) {
  const std::optional<std::string> found = ReadKey(file);
  if (found && found->size() >= kMinKeyBytes) return *found;
  if (found && !found->empty()) {
    throw std::runtime_error("the id key in " + file.string() +
                             " is shorter than 16 bytes; it is not one this server made");
  }
  if (storeHoldsPlayers) {
    throw std::runtime_error(
        "the id key file " + file.string() + (found ? " is empty" : " is missing") +
        ", but the store holds players whose public ids were made with a key: restore that key "
        "(every node shares one), or give an empty store to begin a new board");
  }
  // A file found at this point can only be empty, and link would fail on it with EEXIST, hence the
  // rename.
  WriteNewKey(file, found.has_value());
  const std::optional<std::string> made = ReadKey(file);
  if (!made || made->size() < kMinKeyBytes) {
    throw std::runtime_error("the id key file " + file.string() + " was not made whole");
  }
  return *made;
}

}  // namespace tessera::leaderboard
