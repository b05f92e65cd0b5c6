#include "public_id.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "temp_dir.hpp"

namespace tessera::leaderboard {
namespace {

TEST(PublicId, IsAStableKeyedHash) {
  const IdHasher one(std::string(32, 'k'));
  const IdHasher other(std::string(32, 'q'));
  const std::string id = one.PublicId("device-1");
  EXPECT_THAT(id, ::testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(one.PublicId("device-1"), id);
  EXPECT_NE(one.PublicId("device-2"), id);
  EXPECT_NE(other.PublicId("device-1"), id);
}

TEST(PublicId, DeviceIdsArePrintableAsciiUpTo128) {
  EXPECT_TRUE(IsValidDeviceId("a"));
  EXPECT_TRUE(IsValidDeviceId(std::string(128, '~')));
  EXPECT_TRUE(IsValidDeviceId("6F9619FF-8B86-D011-B42D-00C04FC964FF"));
  EXPECT_FALSE(IsValidDeviceId(""));
  EXPECT_FALSE(IsValidDeviceId(std::string(129, 'a')));
  EXPECT_FALSE(IsValidDeviceId("tab\there"));
  EXPECT_FALSE(IsValidDeviceId("caf\xC3\xA9"));
}

TEST(PublicId, KeyFileIsMadeOwnerOnlyAndReused) {
  testing::TempDir dir;
  const auto file = dir.Path() / "nested" / "id-key";
  const std::string key = LoadOrCreateKey(file);
  EXPECT_GE(key.size(), 32u);
  EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(LoadOrCreateKey(file), key);
}

TEST(PublicId, ShortKeyFileIsRefused) {
  testing::TempDir dir;
  const auto file = dir.Path() / "id-key";
  { std::ofstream(file) << "short"; }
  EXPECT_THROW(LoadOrCreateKey(file), std::runtime_error);
}

}  // namespace
}  // namespace tessera::leaderboard
