/*
 * Checks how WithOwnEntry puts one player's fresh entry into a list sorted by falling score and,
 * between equal scores, by earlier time, cut to a given length. E builds the entries and Ids
 * reduces a result to its order, so the expectations compare ids alone.
 */
#include "rankings.hpp"

#include <gtest/gtest.h>

namespace tessera::leaderboard {
namespace {

StoredEntry E(std::string id, int32_t score, int64_t time) {
  return {std::move(id), score, "", time};
}

std::vector<std::string> Ids(const std::vector<StoredEntry>& entries) {
  std::vector<std::string> ids;
  for (const StoredEntry& entry : entries) ids.push_back(entry.publicId);
  return ids;
}

using Ids_ = std::vector<std::string>;

TEST(WithOwnEntry, PlacesTheFreshEntryByScoreThenTime) {
  const std::vector<StoredEntry> top = {E("a", 90, 1), E("b", 50, 1), E("c", 50, 9), E("d", 10, 1)};
  // x ties with b and c at 50, and its time 5 lies between their 1 and 9, so it lands between
  // them.
  EXPECT_EQ(Ids(WithOwnEntry(top, E("x", 50, 5), 10)), (Ids_{"a", "b", "x", "c", "d"}));
  EXPECT_EQ(Ids(WithOwnEntry(top, E("x", 95, 5), 10)), (Ids_{"x", "a", "b", "c", "d"}));
  EXPECT_EQ(Ids(WithOwnEntry(top, E("x", 1, 5), 10)), (Ids_{"a", "b", "c", "d", "x"}));
}

TEST(WithOwnEntry, ReplacesTheStaleEntry) {
  const std::vector<StoredEntry> top = {E("a", 90, 1), E("b", 50, 1), E("c", 40, 1)};
  // The old c with 40 must go when the new one with 91 comes in, or c would appear twice and push
  // b out.
  EXPECT_EQ(Ids(WithOwnEntry(top, E("c", 91, 7), 3)), (Ids_{"c", "a", "b"}));
  EXPECT_EQ(Ids(WithOwnEntry(top, E("b", 50, 1), 3)), (Ids_{"a", "b", "c"}));
}

TEST(WithOwnEntry, FullListTakesOnlyAnEntryThatBeatsItsLast) {
  const std::vector<StoredEntry> top = {E("a", 90, 1), E("b", 50, 1), E("c", 40, 3)};
  EXPECT_EQ(Ids(WithOwnEntry(top, E("x", 40, 4), 3)), (Ids_{"a", "b", "c"}));
  // At equal scores the earlier time wins: x at 2 displaces c at 3, while x at 4 above does not.
  EXPECT_EQ(Ids(WithOwnEntry(top, E("x", 40, 2), 3)), (Ids_{"a", "b", "x"}));
  EXPECT_EQ(Ids(WithOwnEntry(top, E("x", 10, 1), 3)), (Ids_{"a", "b", "c"}));
  EXPECT_TRUE(WithOwnEntry({}, E("x", 10, 1), 0).empty());
}

}  // namespace
}  // namespace tessera::leaderboard
