// The operator's tools against a store that is serving at the same time, on both back ends.
#include "operator_tools.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "compression.hpp"
#include "redis_process.hpp"
#include "redis_store.hpp"
#include "sqlite_store.hpp"
#include "temp_dir.hpp"

namespace tessera::leaderboard {
namespace {

constexpr int64_t kNoon = 1'704'283'200'000;  // Wednesday 2024-01-03 12:00 UTC
const std::string kReplay = "1.8x8.2a.N.ABC0A1J2S";

// The hash is built from report.publicId because `id` has been moved from by then. Both players
// keep the same game text, but their hashes differ.
Report Kept(std::string id, int32_t score) {
  Report report{std::move(id), score,        kNoon,       PeriodsAt(kNoon),
                "Player0000",  std::nullopt, std::nullopt};
  report.replay = KeptReplay{score, "hash-" + report.publicId, Compress(kReplay)};
  return report;
}

struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

// The parameter picks the back end: true is Redis, false is SQLite. The store in serving_ stays
// open for the whole test, so each tool runs beside a store that already holds the same data.
class OperatorTools : public ::testing::TestWithParam<bool> {
protected:
  OperatorTools() {
    config_.database = dir_.Path() / "leaderboard.db";
    if (GetParam()) {
      // The server must be up before its URL can be read and the store connected to it.
      redis_ = std::make_unique<testing::RedisProcess>();
      config_.redisUrl = redis_->Url();
      serving_ = std::make_unique<RedisStore>(*ParseRedisUrl(*config_.redisUrl));
    } else {
      serving_ = std::make_unique<SqliteStore>(config_.database);
    }
    serving_->Record(Kept("cheat", 900));
    serving_->Record(Kept("honest", 400));
  }

  // Works on a copy of config_, so the tool chosen for one call does not carry over to the next.
  // The tool runs inside the test process with string streams in place of the console.
  ToolRun Tool(Config::Tool::Kind kind, std::string argument) {
    Config config = config_;
    config.tool = Config::Tool{kind, std::move(argument)};
    std::ostringstream out, err;
    const int status = RunOperatorTool(config, out, err);
    return {status, out.str(), err.str()};
  }

  // Reads through the store that was open before the tool ran, so a hide or unhide must reach it
  // without a reopen.
  std::vector<std::string> AllTimeTop() {
    std::vector<std::string> ids;
    for (const StoredEntry& entry : serving_->Top(PeriodAt(Window::AllTime, kNoon), 50))
      ids.push_back(entry.publicId);
    return ids;
  }

  // Members are destroyed in reverse order: the store goes first, before the Redis server it talks
  // to and the directory that holds its file.
  testing::TempDir dir_;
  std::unique_ptr<testing::RedisProcess> redis_;
  Config config_;
  std::unique_ptr<Store> serving_;
};

TEST_P(OperatorTools, HideTakesAPlayerOffTheServingBoardAndUnhideBringsThemBack) {
  const ToolRun hidden = Tool(Config::Tool::Kind::Hide, "cheat");
  EXPECT_EQ(hidden.status, 0) << hidden.err;
  EXPECT_EQ(AllTimeTop(), std::vector<std::string>{"honest"});
  EXPECT_TRUE(serving_->Kept("cheat")) << "hiding deletes nothing";
  EXPECT_EQ(Tool(Config::Tool::Kind::Unhide, "cheat").status, 0);
  EXPECT_EQ(AllTimeTop(), (std::vector<std::string>{"cheat", "honest"}));
  // An id without an entry is a failure with status 1, and the message must name the id.
  const ToolRun unknown = Tool(Config::Tool::Kind::Hide, "nobody");
  EXPECT_EQ(unknown.status, 1);
  EXPECT_NE(unknown.err.find("nobody"), std::string::npos);
}

TEST_P(OperatorTools, ExportWritesTheKeptGameAsText) {
  const ToolRun exported = Tool(Config::Tool::Kind::ExportReplay, "honest");
  EXPECT_EQ(exported.status, 0) << exported.err;
  EXPECT_EQ(exported.out, kReplay + "\n");
  EXPECT_EQ(Tool(Config::Tool::Kind::ExportReplay, "nobody").status, 1);
}

TEST_P(OperatorTools, BackupCopiesTheServingDatabaseAndRefusesToOverwrite) {
  const std::filesystem::path copy = dir_.Path() / "copy.db";
  const ToolRun backup = Tool(Config::Tool::Kind::Backup, copy.string());
  if (GetParam()) {
    EXPECT_EQ(backup.status, 2) << "there is no SQLite database beside Redis";
    return;
  }
  ASSERT_EQ(backup.status, 0) << backup.err;
  // Recorded after the copy was made, so the copy must still hold just the fixture's two players.
  // It also shows that the serving store can write after a backup.
  serving_->Record(Kept("after", 100));
  SqliteStore restored(copy);
  EXPECT_EQ(restored.Top(PeriodAt(Window::AllTime, kNoon), 50).size(), 2u);
  EXPECT_EQ(Inflate(restored.Kept("honest")->compressed, 1024), kReplay);
  // The target now exists from the first run, so the same command must fail.
  EXPECT_EQ(Tool(Config::Tool::Kind::Backup, copy.string()).status, 1);
}

// Does not use the fixture, whose SqliteStore would create a database. Here the path must stay
// absent even after the tool has failed with status 2.
TEST(OperatorToolsSqlite, AMissingDatabaseIsNotMade) {
  testing::TempDir dir;
  Config config;
  config.database = dir.Path() / "typo.db";
  config.tool = Config::Tool{Config::Tool::Kind::Hide, "someone"};
  std::ostringstream out, err;
  EXPECT_EQ(RunOperatorTool(config, out, err), 2);
  EXPECT_FALSE(std::filesystem::exists(config.database));
}

// Bool() yields false and true, and the lambda turns them into the test name's suffix, so a
// failure reads /Sqlite or /Redis instead of /0 or /1.
INSTANTIATE_TEST_SUITE_P(Backends, OperatorTools, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Redis" : "Sqlite"; });

}  // namespace
}  // namespace tessera::leaderboard
