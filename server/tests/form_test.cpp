/*
 * Checks form decoding, media type matching and score parsing on literal inputs. Malformed forms
 * and scores must give an empty result.
 */
#include "form.hpp"

#include <gtest/gtest.h>

namespace tessera::leaderboard {
namespace {

TEST(Form, DecodesFieldsInAnyOrder) {
  // %2B becomes a plus, a bare plus a space and %7E a tilde; the empty pair in && is skipped.
  const auto form = ParseForm("bestscore=12&device_id=a%2Bb+c%7E&&extra=");
  ASSERT_TRUE(form);
  EXPECT_EQ(form->at("device_id"), "a+b c~");
  EXPECT_EQ(form->at("bestscore"), "12");
  EXPECT_EQ(form->at("extra"), "");
}

TEST(Form, RefusesMalformedBodies) {
  // Covers a missing equals sign, broken escapes in value or key, and a repeated key.
  for (const char* body : {"device_id", "a=%", "a=%4", "a=%G1", "a=1&a=2", "%zz=1"}) {
    EXPECT_FALSE(ParseForm(body)) << body;
  }
}

TEST(Form, MediaTypeIgnoresCaseAndParameters) {
  EXPECT_TRUE(IsMediaType("application/json", "application/json"));
  EXPECT_TRUE(IsMediaType("Application/JSON ; charset=utf-8", "application/json"));
  EXPECT_FALSE(IsMediaType("application/jsonx", "application/json"));
  EXPECT_FALSE(IsMediaType("", "application/json"));
  EXPECT_FALSE(IsMediaType("text/plain", "application/json"));
}

TEST(Form, ScoreIsADecimalInt32FromZero) {
  EXPECT_EQ(ParseScore("0"), 0);
  EXPECT_EQ(ParseScore("007"), 7);
  EXPECT_EQ(ParseScore("2147483647"), 2147483647);
  // 2147483648 is one past the int32 maximum.
  for (const char* bad :
       {"", "-1", "+1", "2147483648", "99999999999999999", "1e3", " 1", "1.0", "0x10"}) {
    EXPECT_FALSE(ParseScore(bad)) << bad;
  }
}

}  // namespace
}  // namespace tessera::leaderboard
