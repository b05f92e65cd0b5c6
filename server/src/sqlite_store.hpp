// The single-machine back end: one SQLite database in WAL mode, positions answered from
// in-memory rank indices that are rebuilt from the database when a period is first used.
#pragma once

#include <condition_variable>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "rank_index.hpp"
#include "store.hpp"

struct sqlite3;

namespace tessera::leaderboard {

class SqliteStore final : public Store {
public:
  /// Serving: the file is locked for this process alone while it is open, since the rank
  /// indices must see every write. Beside: an operator's tool opens a database another process
  /// may be serving, for Hide, Kept and Backup only; it takes no lock and runs no checkpoints.
  enum class Access { Serving, Beside };

  /// Opens or creates the database (parent folders are made); a second serving opener gets
  /// StoreError.
  explicit SqliteStore(const std::filesystem::path& file, Access access = Access::Serving);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  /// Builds the rank indices of the given periods now rather than on their first report.
  void Warm(const std::array<Period, 3>& periods);

  ReportResult Record(const Report& report) override;
  std::vector<StoredEntry> Top(const Period& period, int count) override;
  bool Rename(const std::string& publicId, const std::string& name) override;
  std::optional<KeptReplay> Kept(const std::string& publicId) override;
  bool Hide(const std::string& publicId, bool hidden) override;
  bool Healthy() override;
  bool HoldsPlayers() override;

  /// Copies the whole database, as of one moment, to a new file (owner-only) with SQLite's
  /// online backup; writes go on meanwhile. Throws StoreError.
  void Backup(const std::filesystem::path& copy);

private:
  class Statement;
  struct Statements;
  class Checkpointer;
  struct IndexChange {
    RankIndex* index;
    int64_t player;
    std::optional<int32_t> oldScore;
    int32_t newScore;
  };

  struct Pending {
    const Report* report;
    ReportResult result;
    std::exception_ptr error;
    bool done;
  };

  void RecordBatch(const std::vector<Pending*>& batch);
  void WriteReport(Pending& pending, std::vector<IndexChange>& changes);
  RankIndex& IndexFor(const Period& period);
  /// The player's row id, made when `create` is set; 0 for an unknown player otherwise.
  int64_t PlayerFor(const Report& report, std::string& name, bool create);
  GameRefusal CheckGame(const ProvenGame& game, int64_t player);
  int64_t HiddenAbove(const Period& period, int32_t score);
  void AddHiddenColumn();
  Standing RecordIn(const Period& period, int64_t player, const Report& report,
                    std::vector<IndexChange>& changes);
  void PruneBefore(const Period& period);
  void Execute(const char* sql);

  std::mutex queueMutex_;
  std::condition_variable committed_;
  std::vector<Pending*> queue_;
  bool committing_ = false;

  std::mutex mutex_;  // the connection, its statements and the rank indices
  int lockFd_ = -1;
  sqlite3* db_ = nullptr;
  std::unique_ptr<Statements> statements_;
  std::unique_ptr<Checkpointer> checkpointer_;
  std::map<std::pair<int, int64_t>, RankIndex> indices_;
  /// Per window, the first day of the period from before which no rows are left; -1 unknown.
  std::array<int64_t, 3> cleanSince_{-1, -1, -1};
};

}  // namespace tessera::leaderboard
