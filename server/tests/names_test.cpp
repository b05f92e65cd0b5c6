#include "names.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>


namespace tessera::leaderboard {
namespace {

struct Case {
  const char* what;
  std::string raw;
  bool ok;
  std::string name;
};

TEST(Names, TrimsAndChecksTheName) {
  const std::string e24 = [] {
    std::string s;
    for (int i = 0; i < 24; ++i) s += "\xC3\xA9";
    return s;
  }();
  const Case cases[] = {
      {"plain", "Anna", true, "Anna"},
      {"spaces around", "  Anna B  ", true, "Anna B"},
      {"tabs and ideographic space", "\t\xE3\x80\x80" "Anna\n", true, "Anna"},
      {"one letter", "x", true, "x"},
      {"24 two-byte letters", e24, true, e24},
      {"CJK and emoji", "\xE7\x8E\xA9\xE5\xAE\xB6 \xF0\x9F\x8E\xAE", true,
       "\xE7\x8E\xA9\xE5\xAE\xB6 \xF0\x9F\x8E\xAE"},
      {"empty", "", false, ""},
      {"only spaces", "    ", false, ""},
      {"25 letters", std::string(25, 'a'), false, ""},
      {"24 letters inside spaces", "  " + std::string(24, 'a') + "  ", true, std::string(24, 'a')},
      {"bell inside", "An\x07na", false, ""},
      {"DEL inside", "An\x7Fna", false, ""},
      {"C1 control", "An\xC2\x85na", false, ""},
      {"newline inside", "An\nna", false, ""},
      {"truncated sequence", "Ann\xC3", false, ""},
      {"overlong slash", "\xC0\xAF", false, ""},
      {"surrogate", "\xED\xA0\x80", false, ""},
      {"past U+10FFFF", "\xF4\x90\x80\x80", false, ""},
      {"stray continuation", "\x80" "Anna", false, ""},
  };
  for (const Case& c : cases) {
    const NameCheck check = CheckName(c.raw);
    EXPECT_EQ(check.ok, c.ok) << c.what << ": " << check.reason;
    if (c.ok) {
      EXPECT_EQ(check.name, c.name) << c.what;
    } else {
      EXPECT_FALSE(check.reason.empty()) << c.what;
    }
  }
}

TEST(Names, DefaultIsPlayerAndFourDigits) {
  for (int i = 0; i < 50; ++i) {
    EXPECT_THAT(DefaultPlayerName(), ::testing::MatchesRegex("Player[0-9]{4}"));
  }
}

}  // namespace
}  // namespace tessera::leaderboard
