/*
 * Checks how device ids become public ids and how the secret key behind them is kept on disk.
 * IdHasher turns a key and a device id into a fixed hex text, so a changed key would change every
 * player's public id. That is why the LoadOrCreateKey tests insist that a key is made only while
 * the store holds no players, and that a refusal leaves the disk as it was. Each file test works
 * in a temporary directory of its own.
 */
#include "public_id.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>

#include <unistd.h>

#include "temp_dir.hpp"

namespace tessera::leaderboard {
namespace {

TEST(PublicId, IsAStableKeyedHash) {
  const IdHasher one(std::string(32, 'k'));
  const IdHasher other(std::string(32, 'q'));
  const std::string id = one.PublicId("device-1");
  // The whole id must match: 32 lowercase hex digits, whatever the device id's length.
  EXPECT_THAT(id, ::testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(one.PublicId("device-1"), id);
  EXPECT_NE(one.PublicId("device-2"), id);
  // The same device under another key gets another id, which shows that the key enters the hash.
  EXPECT_NE(other.PublicId("device-1"), id);
}

TEST(PublicId, DeviceIdsArePrintableAsciiUpTo128) {
  EXPECT_TRUE(IsValidDeviceId("a"));
  // Both edges at once: 128 is the longest length allowed, and '~' is the last printable ASCII
  // character.
  EXPECT_TRUE(IsValidDeviceId(std::string(128, '~')));
  EXPECT_TRUE(IsValidDeviceId("6F9619FF-8B86-D011-B42D-00C04FC964FF"));
  EXPECT_FALSE(IsValidDeviceId(""));
  EXPECT_FALSE(IsValidDeviceId(std::string(129, 'a')));
  EXPECT_FALSE(IsValidDeviceId("tab\there"));
  EXPECT_FALSE(IsValidDeviceId("caf\xC3\xA9"));
}

constexpr std::filesystem::perms kOwnerOnly =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

// Returns the bytes unchanged, including a final newline. A file that can't be opened reads as an
// empty string.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(PublicId, KeyFileIsMadeOwnerOnlyWholeAndReused) {
  testing::TempDir dir;
  // The directory "nested" does not exist yet, so LoadOrCreateKey has to make it as well.
  const auto file = dir.Path() / "nested" / "id-key";
  const std::string key = LoadOrCreateKey(file, false);
  EXPECT_THAT(key, ::testing::MatchesRegex("[0-9a-f]{64}"));
  EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all, kOwnerOnly);
  // With a key in place, the flag for a store with players no longer matters: the same key is
  // returned.
  EXPECT_EQ(LoadOrCreateKey(file, true), key);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()),
                          std::filesystem::directory_iterator()),
            1)
      << "no temporary file is left";
}

// What a start finds in the key file's place, and whether the store already holds players.
TEST(PublicId, MissingOrEmptyKeyIsMadeOnlyForAStoreWithoutPlayers) {
  const struct {
    const char* what;
    // Keeps a missing file apart from an empty one, as the two are refused with different
    // messages.
    std::optional<std::string> contents;  // none: no file
    bool storeHoldsPlayers;
    bool made;
    const char* error;  // what the refusal says
  } cases[] = {
      {"first start", std::nullopt, false, true, ""},
      {"empty after a killed first start", "", false, true, ""},
      {"only a newline", "\n", false, true, ""},
      {"missing beside players", std::nullopt, true, false, "is missing"},
      {"empty beside players", "", true, false, "is empty"},
      {"short", "short", false, false, "shorter than 16 bytes"},
      {"short beside players", "short", true, false, "shorter than 16 bytes"},
  };
  for (const auto& c : cases) {
    testing::TempDir dir;
    const auto file = dir.Path() / "id-key";
    // The unnamed stream is closed at the end of this statement, so the contents are on disk
    // before the key is loaded.
    if (c.contents) std::ofstream(file) << *c.contents;
    if (c.made) {
      const std::string key = LoadOrCreateKey(file, c.storeHoldsPlayers);
      EXPECT_EQ(key.size(), 64u) << c.what;
      // The file ends in a newline that the returned key lacks: 65 bytes on disk for 64
      // characters.
      EXPECT_EQ(ReadAll(file), key + "\n") << c.what;
      EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
                kOwnerOnly)
          << c.what;
      continue;
    }
    try {
      LoadOrCreateKey(file, c.storeHoldsPlayers);
      // Records the failure without leaving the test, so the file checks below still run.
      ADD_FAILURE() << c.what << ": a key was made";
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), ::testing::HasSubstr(c.error)) << c.what;
    }
    // A refusal neither creates a missing file nor removes an existing one.
    EXPECT_EQ(std::filesystem::exists(file), c.contents.has_value()) << c.what;
    if (c.contents) {
      EXPECT_EQ(ReadAll(file), *c.contents) << c.what << ": left as it was";
    }
  }
}

// A start killed while writing leaves its temporary file; the next start is not held up by it and
// never takes it for the key, whichever process id it had.
TEST(PublicId, LeftoverTemporaryFileIsNeverTheKey) {
  testing::TempDir dir;
  const auto file = dir.Path() / "id-key";
  const auto own = dir.Path() / ("id-key." + std::to_string(::getpid()) + ".tmp");
  const auto other = dir.Path() / "id-key.1.tmp";
  // At 20 characters this passes the 16-byte minimum, so length alone would not stop it from being
  // taken for a key.
  std::ofstream(own) << "0123456789abcdef0123";
  std::ofstream(other) << "";
  const std::string key = LoadOrCreateKey(file, false);
  EXPECT_EQ(key.size(), 64u);
  EXPECT_NE(key, "0123456789abcdef0123");
  EXPECT_FALSE(std::filesystem::exists(own)) << "this process's own leftover is reused";
  // The key that was returned is also the one that was stored, as a second load shows.
  EXPECT_EQ(LoadOrCreateKey(file, true), key);
}

}  // namespace
}  // namespace tessera::leaderboard
