/*
 * Runs a table of raw player names through CheckName, comparing the verdict, the cleaned name and
 * the presence of a reason, then samples DefaultPlayerName against a pattern. Invisible and
 * malformed input is spelled as UTF-8 byte escapes, so that it can be told apart in the source.
 * The rows do not depend on each other, and a row's label is what a failure prints.
 */
#include "names.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tessera::leaderboard {
namespace {

// `name` is compared only when `ok` is true, so refused rows leave it empty. For those the test
// asks that some reason is given, not which one.
struct Case {
  const char* what;
  std::string raw;
  bool ok;
  std::string name;
};

TEST(Names, TrimsAndChecksTheName) {
  // Twenty-four letters of two bytes each make 48 bytes. This name must pass while 25 ASCII
  // letters must fail, so the limit counts characters and not bytes.
  const std::string e24 = [] {
    std::string s;
    for (int i = 0; i < 24; ++i) s += "\xC3\xA9";
    return s;
  }();
  // Some literals are split after a hex escape because \x takes in as many hex digits as follow:
  // unsplit, "\x80Anna" would read the A as part of the escape. The rows also fix where a
  // character may stand: a byte order mark is dropped in front but refused inside, and a joiner
  // passes between two emoji but not at an end, doubled or before a space.
  const Case cases[] = {
      {"plain", "Anna", true, "Anna"},
      {"spaces around", "  Anna B  ", true, "Anna B"},
      {"tabs and ideographic space",
       "\t\xE3\x80\x80"
       "Anna\n",
       true, "Anna"},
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
      {"stray continuation",
       "\x80"
       "Anna",
       false, ""},
      {"only a zero-width space", "\xE2\x80\x8B", false, ""},
      {"zero-width spaces and spaces", " \xE2\x80\x8B \xE2\x80\x8B ", false, ""},
      {"zero-width space inside", "An\xE2\x80\x8Bna", false, ""},
      {"only a word joiner", "\xE2\x81\xA0", false, ""},
      {"only a soft hyphen", "\xC2\xAD", false, ""},
      {"only a Hangul filler", "\xE3\x85\xA4", false, ""},
      {"only a blank braille pattern", "\xE2\xA0\x80", false, ""},
      {"only a variation selector", "\xEF\xB8\x8F", false, ""},
      {"only a tag character", "\xF3\xA0\x81\xA1", false, ""},
      {"right-to-left override",
       "Anna\xE2\x80\xAE"
       "moc.",
       false, ""},
      {"left-to-right embedding",
       "\xE2\x80\xAA"
       "Anna",
       false, ""},
      {"pop directional formatting", "Anna\xE2\x80\xAC", false, ""},
      {"first strong isolate",
       "\xE2\x81\xA8"
       "Anna",
       false, ""},
      {"pop directional isolate", "Anna\xE2\x81\xA9", false, ""},
      {"left-to-right mark", "Anna\xE2\x80\x8E", false, ""},
      {"right-to-left mark",
       "\xE2\x80\x8F"
       "Anna",
       false, ""},
      {"Arabic letter mark", "\xD8\xA8\xD8\x9C", false, ""},
      {"byte order mark inside", "An\xEF\xBB\xBFna", false, ""},
      {"interlinear annotation", "Anna\xEF\xBF\xB9", false, ""},
      {"language tag", "Anna\xF3\xA0\x80\x81", false, ""},
      {"byte order mark before",
       "\xEF\xBB\xBF"
       "Anna",
       true, "Anna"},
      {"Persian with a non-joiner", "\xD9\x85\xDB\x8C\xE2\x80\x8C\xD8\xB1\xD9\x88\xD9\x85", true,
       "\xD9\x85\xDB\x8C\xE2\x80\x8C\xD8\xB1\xD9\x88\xD9\x85"},
      {"family emoji", "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", true,
       "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"},
      {"rainbow flag", "\xF0\x9F\x8F\xB3\xEF\xB8\x8F\xE2\x80\x8D\xF0\x9F\x8C\x88", true,
       "\xF0\x9F\x8F\xB3\xEF\xB8\x8F\xE2\x80\x8D\xF0\x9F\x8C\x88"},
      {"letter with a variation selector", "A\xEF\xB8\x8F", true, "A\xEF\xB8\x8F"},
      {"joiner at the end", "Anna\xE2\x80\x8D", false, ""},
      {"joiner at the start",
       "\xE2\x80\x8D"
       "Anna",
       false, ""},
      {"only a joiner", "\xE2\x80\x8D", false, ""},
      {"two joiners", "An\xE2\x80\x8D\xE2\x80\x8Dna", false, ""},
      {"joiner before a space", "An\xE2\x80\x8D na", false, ""},
  };
  for (const Case& c : cases) {
    const NameCheck check = CheckName(c.raw);
    // EXPECT instead of ASSERT lets the remaining rows run after a mismatch. The reason is printed
    // to show why a name that should pass was refused.
    EXPECT_EQ(check.ok, c.ok) << c.what << ": " << check.reason;
    if (c.ok) {
      EXPECT_EQ(check.name, c.name) << c.what;
    } else {
      EXPECT_FALSE(check.reason.empty()) << c.what;
    }
  }
}

TEST(Names, DefaultIsPlayerAndFourDigits) {
  // One draw could match by luck, for example if small numbers lost their leading zeros, so many
  // are taken. MatchesRegex must match the whole string: Player123 and Player12345 would both
  // fail.
  for (int i = 0; i < 50; ++i) {
    EXPECT_THAT(DefaultPlayerName(), ::testing::MatchesRegex("Player[0-9]{4}"));
  }
}

}  // namespace
}  // namespace tessera::leaderboard
