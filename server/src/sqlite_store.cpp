#include "sqlite_store.hpp"

#include <sqlite3.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace tessera::leaderboard {

namespace {

// Old days and weeks are deleted a few rows per write, so no single request pays for a whole
// period's worth of rows.
constexpr int kPruneRowsPerBatch = 256;

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS players (
  id INTEGER PRIMARY KEY,
  public_id TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS period_scores (
  kind INTEGER NOT NULL,
  first_day INTEGER NOT NULL,
  player INTEGER NOT NULL REFERENCES players(id),
  score INTEGER NOT NULL,
  time INTEGER NOT NULL,
  PRIMARY KEY (kind, first_day, player)
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS period_rank ON period_scores (kind, first_day, score DESC, time, player);
CREATE TABLE IF NOT EXISTS proven_games (
  hash TEXT PRIMARY KEY,
  player INTEGER NOT NULL REFERENCES players(id),
  ticket TEXT
);
CREATE UNIQUE INDEX IF NOT EXISTS proven_games_ticket ON proven_games (ticket)
  WHERE ticket IS NOT NULL;
CREATE TABLE IF NOT EXISTS kept_replays (
  player INTEGER PRIMARY KEY REFERENCES players(id),
  score INTEGER NOT NULL,
  hash TEXT NOT NULL,
  replay BLOB NOT NULL
);
)sql";

}  // namespace

class SqliteStore::Statement {
public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK) {
      throw StoreError(std::string("sqlite prepare: ") + sqlite3_errmsg(db));
    }
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int index, int64_t value) {
    sqlite3_bind_int64(stmt_, index, value);
    return *this;
  }
  Statement& Bind(int index, std::string_view text) {
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& BindBlob(int index, std::string_view bytes) {
    sqlite3_bind_blob(stmt_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    return *this;
  }
  /// True while a row is available; throws on errors.
  bool Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw StoreError(std::string("sqlite step: ") + sqlite3_errmsg(db_));
  }
  void Run() {
    try {
      Step();
    } catch (...) {
      Reset();
      throw;
    }
    Reset();
  }
  void Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? std::string(text, sqlite3_column_bytes(stmt_, column)) : std::string();
  }
  std::string Blob(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(stmt_, column)) : std::string();
  }

private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

struct SqliteStore::Statements {
  explicit Statements(sqlite3* db)
      : begin(db, "BEGIN IMMEDIATE"),
        commit(db, "COMMIT"),
        rollback(db, "ROLLBACK"),
        addPlayer(db, "INSERT INTO players (public_id, name) VALUES (?1, ?2)"),
        findPlayer(db, "SELECT id, name FROM players WHERE public_id = ?1"),
        findScore(db,
                  "SELECT score, time FROM period_scores "
                  "WHERE kind = ?1 AND first_day = ?2 AND player = ?3"),
        putScore(db,
                 "INSERT INTO period_scores (kind, first_day, player, score, time) "
                 "VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (kind, first_day, player) "
                 "DO UPDATE SET score = excluded.score, time = excluded.time"),
        prune(db,
              "DELETE FROM period_scores WHERE (kind, first_day, player) IN ("
              "SELECT kind, first_day, player FROM period_scores "
              "WHERE kind = ?1 AND first_day < ?2 LIMIT ?3)"),
        periodScores(db,
                     "SELECT player, score FROM period_scores "
                     "WHERE kind = ?1 AND first_day = ?2"),
        top(db,
            "SELECT p.public_id, s.score, p.name, s.time FROM period_scores s "
            "JOIN players p ON p.id = s.player WHERE s.kind = ?1 AND s.first_day = ?2 "
            "AND p.hidden = 0 ORDER BY s.score DESC, s.time, s.player LIMIT ?3"),
        hiddenAbove(db,
                    "SELECT COUNT(*) FROM players p JOIN period_scores s ON s.player = p.id "
                    "AND s.kind = ?1 AND s.first_day = ?2 WHERE p.hidden = 1 AND s.score > ?3"),
        rename(db, "UPDATE players SET name = ?2 WHERE public_id = ?1"),
        hide(db, "UPDATE players SET hidden = ?2 WHERE public_id = ?1"),
        gameOwner(db, "SELECT player FROM proven_games WHERE hash = ?1"),
        ticketGame(db, "SELECT hash FROM proven_games WHERE ticket = ?1"),
        addGame(db,
                "INSERT INTO proven_games (hash, player, ticket) VALUES (?1, ?2, NULLIF(?3, '')) "
                "ON CONFLICT DO NOTHING"),
        keepReplay(db,
                   "INSERT INTO kept_replays (player, score, hash, replay) "
                   "VALUES (?1, ?2, ?3, ?4) ON CONFLICT (player) DO UPDATE SET "
                   "score = excluded.score, hash = excluded.hash, replay = excluded.replay "
                   "WHERE excluded.score > kept_replays.score"),
        keptReplay(db,
                   "SELECT r.score, r.hash, r.replay FROM kept_replays r "
                   "JOIN players p ON p.id = r.player WHERE p.public_id = ?1"),
        ping(db, "SELECT 1") {}

  Statement begin, commit, rollback, addPlayer, findPlayer, findScore, putScore, prune,
      periodScores, top, hiddenAbove, rename, hide, gameOwner, ticketGame, addGame, keepReplay,
      keptReplay, ping;
};

namespace {

sqlite3* OpenDatabase(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    throw StoreError("cannot open " + file.string() + ": " + message);
  }
  sqlite3_busy_timeout(db, 5000);
  return db;
}

// The database holds every player's name and standing: it is made readable by its owner only,
// before SQLite writes a byte to it. SQLite gives its -wal and -shm files the mode of the
// database file, so they follow. A database that exists keeps the mode it has.
void CreateOwnerOnly(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) throw StoreError("cannot create " + file.string() + ": " + std::strerror(errno));
  ::close(fd);
}

// The rank indices must see every write, so one server process owns the database. The lock
// lives on a file of its own: closing any descriptor of the database file itself would drop
// SQLite's locks. The kernel releases it when the process ends, kill -9 included.
int LockForThisProcess(const std::filesystem::path& file) {
  const std::string lockFile = file.string() + ".lock";
  const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) throw StoreError("cannot open " + lockFile);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    throw StoreError(file.string() + " is in use by another server");
  }
  return fd;
}

}  // namespace

// Checkpoints copy the WAL back into the database and fsync it; they run on a thread and
// connection of their own so that no request waits for the bulk of that work. A WAL that is
// written without pause is never wholly copied, so it would grow for ever: once it is long,
// the last few frames are copied while writes are held, which lets the next write start the
// WAL again from its beginning.
class SqliteStore::Checkpointer {
public:
  // The connection must have seen the database in WAL mode, or a checkpoint does nothing.
  Checkpointer(const std::filesystem::path& file, std::mutex& writes)
      : db_(OpenDatabase(file)), writes_(writes) {
    sqlite3_exec(db_, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr, nullptr,
                 nullptr);
    thread_ = std::thread([this] { Loop(); });
  }
  ~Checkpointer() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    sqlite3_close(db_);
  }

private:
  static constexpr std::chrono::milliseconds kEvery{200};
  static constexpr int kRestartFrames = 4096;  // 16 MiB of 4 KiB pages
  static constexpr int kHeldFrames = 256;      // what may be left for the held round
  static constexpr int kCatchUpRounds = 16;

  struct Round {
    int frames = 0;  // WAL length when the round began
    int copied = 0;  // frames in the database when it ended
  };

  Round Passive() {
    Round round;
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &round.frames,
                              &round.copied);
    return round;
  }

  // Writes go on during each round, so rounds repeat until one finds little new to copy; only
  // the round after it runs while writes wait.
  void Loop() {
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, kEvery, [this] { return stop_; })) {
      lock.unlock();
      Round last = Passive();
      bool caughtUp = false;
      for (int i = 0; last.frames > kRestartFrames && !caughtUp && i < kCatchUpRounds; ++i) {
        const Round next = Passive();
        caughtUp = next.frames - last.copied <= kHeldFrames;
        last = next;
      }
      if (caughtUp) {
        std::lock_guard held(writes_);
        Passive();
      }
      lock.lock();
    }
  }

  sqlite3* db_;
  std::mutex& writes_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::thread thread_;
};

SqliteStore::SqliteStore(const std::filesystem::path& file, Access access) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (access == Access::Serving) lockFd_ = LockForThisProcess(file);
  try {
    CreateOwnerOnly(file);
    db_ = OpenDatabase(file);
    Execute("PRAGMA journal_mode = WAL");
    // NORMAL in WAL mode writes every commit to the WAL before COMMIT returns, so an answered
    // write survives the process being killed; only a power cut can lose the last commits, and
    // the game re-sends its best score with every request, so such a loss heals on the
    // device's next visit. FULL would add an fsync to every request for no gain a player sees.
    Execute("PRAGMA synchronous = NORMAL");
    Execute("PRAGMA wal_autocheckpoint = 0");
    // After a burst the WAL file is cut back to 64 MiB; it is reused, not regrown, below that.
    Execute("PRAGMA journal_size_limit = 67108864");
    // Reports land on random players, so reads go through memory-mapped pages (the kernel's
    // page cache) instead of a read call each, with a 64 MiB cache of our own in front.
    Execute("PRAGMA cache_size = -65536");
    Execute("PRAGMA mmap_size = 4294967296");
    Execute("PRAGMA foreign_keys = ON");
    Execute("BEGIN IMMEDIATE");
    Execute(kSchema);
    AddHiddenColumn();
    Execute("COMMIT");
    statements_ = std::make_unique<Statements>(db_);
    if (access == Access::Serving) checkpointer_ = std::make_unique<Checkpointer>(file, mutex_);
  } catch (...) {
    statements_.reset();
    sqlite3_close(db_);
    if (lockFd_ >= 0) ::close(lockFd_);
    throw;
  }
}

SqliteStore::~SqliteStore() {
  statements_.reset();
  checkpointer_.reset();
  sqlite3_close(db_);
  if (lockFd_ >= 0) ::close(lockFd_);
}

void SqliteStore::Backup(const std::filesystem::path& copy) {
  std::error_code exists;
  if (std::filesystem::exists(copy, exists)) throw StoreError(copy.string() + " exists already");
  CreateOwnerOnly(copy);
  sqlite3* target = OpenDatabase(copy);
  std::lock_guard lock(mutex_);
  sqlite3_backup* backup = sqlite3_backup_init(target, "main", db_, "main");
  // One step copies every page under one read transaction: the copy is the database as of one
  // commit, while the serving process goes on writing to its WAL.
  const int rc = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(target);
  sqlite3_backup_finish(backup);
  const std::string message = sqlite3_errmsg(target);
  sqlite3_close(target);
  if (rc != SQLITE_DONE) {
    std::filesystem::remove(copy, exists);
    throw StoreError("backup to " + copy.string() + " failed: " + message);
  }
}

// Databases made before players could be hidden gain the column, every player shown.
void SqliteStore::AddHiddenColumn() {
  Statement has(db_, "SELECT COUNT(*) FROM pragma_table_info('players') WHERE name = 'hidden'");
  const bool present = has.Step() && has.Int(0) > 0;
  has.Reset();
  if (!present) Execute("ALTER TABLE players ADD COLUMN hidden INTEGER NOT NULL DEFAULT 0");
  Execute("CREATE INDEX IF NOT EXISTS players_hidden ON players (id) WHERE hidden = 1");
}

void SqliteStore::Execute(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : sqlite3_errmsg(db_);
    sqlite3_free(error);
    throw StoreError("sqlite: " + message);
  }
}

void SqliteStore::Warm(const std::array<Period, 3>& periods) {
  std::lock_guard lock(mutex_);
  for (const Period& period : periods) IndexFor(period);
}

RankIndex& SqliteStore::IndexFor(const Period& period) {
  const int window = static_cast<int>(period.window);
  const auto key = std::make_pair(window, period.firstDay);
  if (auto found = indices_.find(key); found != indices_.end()) return found->second;
  // A new period of a window replaces the old one: positions are only asked for now.
  std::erase_if(indices_, [&](const auto& entry) { return entry.first.first == window; });
  RankIndex index;
  Statement& scan = statements_->periodScores;
  scan.Bind(1, window).Bind(2, period.firstDay);
  try {
    while (scan.Step()) index.Insert(scan.Int(0), static_cast<int32_t>(scan.Int(1)));
  } catch (...) {
    scan.Reset();
    throw;
  }
  scan.Reset();
  return indices_.emplace(key, std::move(index)).first->second;
}

int64_t SqliteStore::PlayerFor(const Report& report, std::string& name, bool create) {
  Statement& find = statements_->findPlayer;
  find.Bind(1, report.publicId);
  const bool known = find.Step();
  const int64_t player = known ? find.Int(0) : 0;
  if (known) name = find.Text(1);
  find.Reset();
  if (known) return player;
  if (!create) return 0;
  statements_->addPlayer.Bind(1, report.publicId).Bind(2, report.defaultName).Run();
  name = report.defaultName;
  return sqlite3_last_insert_rowid(db_);
}

Standing SqliteStore::RecordIn(const Period& period, int64_t player, const Report& report,
                               std::vector<IndexChange>& changes) {
  RankIndex& index = IndexFor(period);
  const int window = static_cast<int>(period.window);
  Statement& find = statements_->findScore;
  find.Bind(1, window).Bind(2, period.firstDay).Bind(3, player);
  std::optional<Standing> stored;
  if (find.Step()) stored = Standing{static_cast<int32_t>(find.Int(0)), find.Int(1), 0};
  find.Reset();
  if (stored && stored->score >= report.score) return *stored;
  statements_->putScore.Bind(1, window)
      .Bind(2, period.firstDay)
      .Bind(3, player)
      .Bind(4, report.score)
      .Bind(5, report.nowMillis)
      .Run();
  changes.push_back({&index, player, stored ? std::optional<int32_t>(stored->score) : std::nullopt,
                     report.score});
  return Standing{report.score, report.nowMillis, 0};
}

// Once a prune finds fewer old rows than it may delete, the window is clean until its next
// period begins, and the statement is not run again until then.
void SqliteStore::PruneBefore(const Period& period) {
  int64_t& cleanSince = cleanSince_[static_cast<std::size_t>(period.window)];
  if (cleanSince == period.firstDay) return;
  statements_->prune.Bind(1, static_cast<int>(period.window))
      .Bind(2, period.firstDay)
      .Bind(3, kPruneRowsPerBatch)
      .Run();
  if (sqlite3_changes(db_) < kPruneRowsPerBatch) cleanSince = period.firstDay;
}

// Reports that arrive while a transaction is being written wait and are then written together
// in the next one: a commit costs the same for one report as for twenty, so under load the
// commits, not the requests, are what queue.
ReportResult SqliteStore::Record(const Report& report) {
  Pending mine{&report, {}, nullptr, false};
  std::unique_lock lock(queueMutex_);
  queue_.push_back(&mine);
  while (!mine.done) {
    if (committing_) {
      committed_.wait(lock);
      continue;
    }
    committing_ = true;
    std::vector<Pending*> batch;
    batch.swap(queue_);
    lock.unlock();
    RecordBatch(batch);
    lock.lock();
    committing_ = false;
    for (Pending* pending : batch) pending->done = true;
    committed_.notify_all();
  }
  if (mine.error) std::rethrow_exception(mine.error);
  return std::move(mine.result);
}

void SqliteStore::RecordBatch(const std::vector<Pending*>& batch) {
  std::lock_guard lock(mutex_);
  std::vector<IndexChange> changes;
  try {
    for (const Pending* pending : batch) {
      for (const Period& period : pending->report->periods) IndexFor(period);
    }
    statements_->begin.Run();
    try {
      for (Pending* pending : batch) WriteReport(*pending, changes);
      PruneBefore(batch.front()->report->periods[static_cast<std::size_t>(Window::Today)]);
      PruneBefore(batch.front()->report->periods[static_cast<std::size_t>(Window::ThisWeek)]);
      statements_->commit.Run();
    } catch (...) {
      statements_->rollback.Run();
      throw;
    }
  } catch (...) {
    for (Pending* pending : batch) pending->error = std::current_exception();
    return;
  }
  for (const IndexChange& change : changes) {
    if (change.oldScore) {
      change.index->Update(change.player, *change.oldScore, change.newScore);
    } else {
      change.index->Insert(change.player, change.newScore);
    }
  }
  for (Pending* pending : batch) {
    for (const Window window : kWindows) {
      const auto slot = static_cast<std::size_t>(window);
      Standing& standing = pending->result.standings[slot];
      const Period& period = pending->report->periods[slot];
      const RankIndex& index = IndexFor(period);
      standing.position = static_cast<int32_t>(index.CountAbove(standing.score) -
                                               HiddenAbove(period, standing.score) + 1);
    }
  }
}

// A game ranks for one player and a ticket for one game: a report that breaks either writes
// nothing, not even a new player.
GameRefusal SqliteStore::CheckGame(const ProvenGame& game, int64_t player) {
  Statement& owner = statements_->gameOwner;
  owner.Bind(1, game.hash);
  const bool owned = owner.Step();
  const int64_t ownerId = owned ? owner.Int(0) : 0;
  owner.Reset();
  if (owned && ownerId != player) return GameRefusal::Taken;
  if (owned) return GameRefusal::None;
  if (game.staleTicket) return GameRefusal::StaleTicket;
  if (game.ticket.empty()) return GameRefusal::None;
  Statement& ticket = statements_->ticketGame;
  ticket.Bind(1, game.ticket);
  const bool used = ticket.Step();
  ticket.Reset();
  return used ? GameRefusal::TicketUsed : GameRefusal::None;
}

void SqliteStore::WriteReport(Pending& pending, std::vector<IndexChange>& changes) {
  const Report& report = *pending.report;
  if (report.game) {
    std::string ignored;
    const GameRefusal refusal = CheckGame(*report.game, PlayerFor(report, ignored, false));
    if (refusal != GameRefusal::None) {
      pending.result.refusal = refusal;
      return;
    }
  }
  const int64_t player = PlayerFor(report, pending.result.name, true);
  for (const Window window : kWindows) {
    const auto slot = static_cast<std::size_t>(window);
    pending.result.standings[slot] = RecordIn(report.periods[slot], player, report, changes);
  }
  if (report.game) {
    statements_->addGame.Bind(1, report.game->hash)
        .Bind(2, player)
        .Bind(3, report.game->ticket)
        .Run();
  }
  if (report.replay) {
    statements_->keepReplay.Bind(1, player)
        .Bind(2, report.replay->score)
        .Bind(3, report.replay->hash)
        .BindBlob(4, report.replay->compressed)
        .Run();
  }
}

std::vector<StoredEntry> SqliteStore::Top(const Period& period, int count) {
  std::lock_guard lock(mutex_);
  std::vector<StoredEntry> entries;
  Statement& top = statements_->top;
  top.Bind(1, static_cast<int>(period.window)).Bind(2, period.firstDay).Bind(3, count);
  try {
    while (top.Step()) {
      entries.push_back({top.Text(0), static_cast<int32_t>(top.Int(1)), top.Text(2), top.Int(3)});
    }
  } catch (...) {
    top.Reset();
    throw;
  }
  top.Reset();
  return entries;
}

// Hidden players are few, and found through an index of their own.
int64_t SqliteStore::HiddenAbove(const Period& period, int32_t score) {
  Statement& count = statements_->hiddenAbove;
  count.Bind(1, static_cast<int>(period.window)).Bind(2, period.firstDay).Bind(3, score);
  int64_t above = 0;
  try {
    if (count.Step()) above = count.Int(0);
  } catch (...) {
    count.Reset();
    throw;
  }
  count.Reset();
  return above;
}

bool SqliteStore::Hide(const std::string& publicId, bool hidden) {
  std::lock_guard lock(mutex_);
  statements_->hide.Bind(1, publicId).Bind(2, hidden ? 1 : 0).Run();
  return sqlite3_changes(db_) > 0;
}

bool SqliteStore::Rename(const std::string& publicId, const std::string& name) {
  std::lock_guard lock(mutex_);
  statements_->rename.Bind(1, publicId).Bind(2, name).Run();
  return sqlite3_changes(db_) > 0;
}

std::optional<KeptReplay> SqliteStore::Kept(const std::string& publicId) {
  std::lock_guard lock(mutex_);
  Statement& find = statements_->keptReplay;
  find.Bind(1, publicId);
  std::optional<KeptReplay> kept;
  try {
    if (find.Step())
      kept = KeptReplay{static_cast<int32_t>(find.Int(0)), find.Text(1), find.Blob(2)};
  } catch (...) {
    find.Reset();
    throw;
  }
  find.Reset();
  return kept;
}

bool SqliteStore::HoldsPlayers() {
  std::lock_guard lock(mutex_);
  Statement any(db_, "SELECT EXISTS (SELECT 1 FROM players)");
  return any.Step() && any.Int(0) != 0;
}

bool SqliteStore::Healthy() {
  std::lock_guard lock(mutex_);
  try {
    statements_->ping.Step();
    statements_->ping.Reset();
    return true;
  } catch (const StoreError&) {
    statements_->ping.Reset();
    return false;
  }
}

}  // namespace tessera::leaderboard
