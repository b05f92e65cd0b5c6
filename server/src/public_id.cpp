#include "public_id.hpp"

#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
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

std::string Trimmed(std::string text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  return text;
}

std::string ReadKey(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the id key file " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  std::string key = Trimmed(text.str());
  if (key.size() < kMinKeyBytes) {
    throw std::runtime_error("the id key in " + file.string() + " is shorter than 16 bytes");
  }
  return key;
}

void WriteNewKey(const std::filesystem::path& file) {
  if (file.has_parent_path()) {
    std::filesystem::create_directories(file.parent_path());
  }
  std::array<unsigned char, kKeyBytes> random{};
  if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1) {
    throw std::runtime_error("no random bytes for a new id key");
  }
  const std::string text = Hex(random.data(), random.size()) + "\n";
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (errno == EEXIST) return;  // another process made it first; read theirs
    throw std::runtime_error("cannot create the id key file " + file.string() + ": " +
                             std::strerror(errno));
  }
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  if (!written || !synced) {
    std::filesystem::remove(file);
    throw std::runtime_error("cannot write the id key file " + file.string());
  }
}

}  // namespace

bool IsValidDeviceId(std::string_view deviceId) {
  if (deviceId.empty() || deviceId.size() > kMaxDeviceIdLength) return false;
  for (const char c : deviceId) {
    if (c < 0x20 || c > 0x7E) return false;
  }
  return true;
}

IdHasher::IdHasher(std::string key) : key_(std::move(key)) {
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

std::string LoadOrCreateKey(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) WriteNewKey(file);
  return ReadKey(file);
}

}  // namespace tessera::leaderboard
