/*
 * Runs SqliteStore against a real file in a fresh temporary directory and checks positions, kept
 * bests, reopening, pruning of past days, file permissions, exclusive use and renaming. At builds
 * the reports, and the standings that Record returns are read in the order today, this week, all
 * time.
 */
#include "sqlite_store.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "temp_dir.hpp"

namespace tessera::leaderboard {
namespace {

constexpr int64_t kNoon = 1'704'283'200'000;  // Wednesday 2024-01-03 12:00 UTC

// `now` sets both the report's time and the periods it counts in, so a later value can move a
// report into another day.
Report At(std::string id, int32_t score, int64_t now) {
  return {std::move(id), score, now, PeriodsAt(now), "Player0000", std::nullopt, std::nullopt};
}

int32_t AllTimePosition(const ReportResult& result) { return result.standings[2].position; }

TEST(SqliteStore, PositionsCountOnlyHigherScores) {
  testing::TempDir dir;
  SqliteStore store(dir.Path() / "db");
  store.Record(At("a", 300, kNoon));
  store.Record(At("b", 200, kNoon));
  store.Record(At("c", 200, kNoon));
  // b and c share 200 and a has 300, so three scores are higher than 100 and d stands at 4.
  EXPECT_EQ(AllTimePosition(store.Record(At("d", 100, kNoon))), 4);
  // Reporting 0 leaves the best of 200 in place, so it serves to ask for the position: only a is
  // higher, which gives 2.
  EXPECT_EQ(AllTimePosition(store.Record(At("c", 0, kNoon))), 2);
  EXPECT_EQ(AllTimePosition(store.Record(At("d", 250, kNoon))), 2);
  EXPECT_EQ(AllTimePosition(store.Record(At("b", 0, kNoon))), 3);
}

// Under the usual umask of 022 a file would be made readable by everyone.
TEST(SqliteStore, FilesAreMadeOwnerOnly) {
  testing::TempDir dir;
  // The umask belongs to the whole process, so the old one is kept and put back at the end for the
  // tests that follow.
  const mode_t previous = ::umask(022);
  {
    SqliteStore store(dir.Path() / "db");
    EXPECT_FALSE(store.HoldsPlayers());
    store.Record(At("a", 300, kNoon));
    EXPECT_TRUE(store.HoldsPlayers());
    // SQLite normally removes the -wal and -shm files when the last connection closes, so they are
    // checked while the store is still open.
    for (const char* suffix : {"", "-wal", "-shm", ".lock"}) {
      const auto file = dir.Path() / (std::string("db") + suffix);
      ASSERT_TRUE(std::filesystem::exists(file)) << file;
      EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
                std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
          << file;
    }
  }
  ::umask(previous);
}

TEST(SqliteStore, LowerReportKeepsTheBestAndItsTime) {
  testing::TempDir dir;
  SqliteStore store(dir.Path() / "db");
  store.Record(At("a", 300, kNoon));
  const ReportResult result = store.Record(At("a", 100, kNoon + 5000));
  for (const Standing& standing : result.standings) {
    EXPECT_EQ(standing.score, 300);
    EXPECT_EQ(standing.updateTime, kNoon);
  }
}

TEST(SqliteStore, ReopenedStoreRebuildsItsPositions) {
  testing::TempDir dir;
  {
    // The inner scope closes this store before the next one opens the same file, which two stores
    // cannot hold at once.
    SqliteStore store(dir.Path() / "db");
    for (int i = 0; i < 100; ++i)
      store.Record(At(std::string("p").append(std::to_string(i)), i * 10, kNoon));
  }
  SqliteStore store(dir.Path() / "db");
  const ReportResult result = store.Record(At("new", 505, kNoon + 1));
  // The scores run from 0 to 990 in tens. The 49 from 510 to 990 beat 505, so the new player is at
  // 50, in all three windows because the reports fall on the same day.
  for (const Standing& standing : result.standings) EXPECT_EQ(standing.position, 50);
  EXPECT_EQ(store.Top(PeriodAt(Window::Today, kNoon), 3).front().publicId, "p99");
}

TEST(SqliteStore, OldDaysAreDroppedAndNewOnesStartEmpty) {
  testing::TempDir dir;
  SqliteStore store(dir.Path() / "db");
  store.Record(At("a", 300, kNoon));
  // Thursday of the same week: the day's board starts over with b alone, while the week and
  // all-time boards still have a ahead of b.
  const int64_t nextDay = kNoon + kMillisPerDay;
  const ReportResult result = store.Record(At("b", 10, nextDay));
  EXPECT_EQ(result.standings[0].position, 1);
  EXPECT_EQ(result.standings[1].position, 2);
  EXPECT_EQ(result.standings[2].position, 2);
  EXPECT_TRUE(store.Top(PeriodAt(Window::Today, kNoon), 10).empty()) << "yesterday was pruned";
  EXPECT_EQ(store.Top(PeriodAt(Window::ThisWeek, nextDay), 10).size(), 2u);
}

TEST(SqliteStore, SecondProcessCannotShareTheFile) {
  testing::TempDir dir;
  SqliteStore store(dir.Path() / "db");
  store.Record(At("a", 1, kNoon));
  // A second store in the same process stands in for the second process.
  EXPECT_THROW(SqliteStore(dir.Path() / "db"), StoreError);
}

TEST(SqliteStore, RenameNeedsAKnownDevice) {
  testing::TempDir dir;
  SqliteStore store(dir.Path() / "db");
  EXPECT_FALSE(store.Rename("a", "Anna"));
  store.Record(At("a", 1, kNoon));
  EXPECT_TRUE(store.Rename("a", "Anna"));
  // This report carries the name Player0000, which must not replace the chosen one.
  EXPECT_EQ(store.Record(At("a", 0, kNoon)).name, "Anna");
}

}  // namespace
}  // namespace tessera::leaderboard
