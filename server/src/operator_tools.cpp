/*
 * Runs one operator command against the configured store and turns the outcome into an exit
 * status. The store is opened first, in a step of its own, so that failing to open it (2) stays
 * apart from a command that failed (1). The command then works through the common Store interface,
 * except for the backup, which needs SQLite. Results go to one stream and failures to the other.
 */
#include "operator_tools.hpp"

#include <memory>
#include <ostream>

#include "compression.hpp"
#include "redis_store.hpp"
#include "replay_check.hpp"
#include "sqlite_store.hpp"

namespace tessera::leaderboard {

namespace {

// A tool must not make an empty database where the operator mistyped the path.
std::unique_ptr<SqliteStore> OpenSqlite(const Config& config) {
  // With an error code given, exists() does not throw: a path that cannot be examined counts as
  // absent and ends in the same StoreError.
  std::error_code error;
  if (!std::filesystem::exists(config.database, error)) {
    throw StoreError("no database at " + config.database.string());
  }
  return std::make_unique<SqliteStore>(config.database, SqliteStore::Access::Beside);
}

std::unique_ptr<Store> OpenStore(const Config& config) {
  if (!config.redisUrl) return OpenSqlite(config);
  const auto address = ParseRedisUrl(*config.redisUrl);
  if (!address) throw StoreError("--redis takes redis://[[user]:password@]host[:port][/db]");
  return std::make_unique<RedisStore>(*address);
}

int Export(Store& store, const std::string& publicId, std::ostream& out, std::ostream& err) {
  const std::optional<KeptReplay> kept = store.Kept(publicId);
  if (!kept) {
    err << "no kept game for " << publicId << "\n";
    return 1;
  }
  const auto text = Inflate(kept->compressed, kMaxReplayBytes + 1);
  if (!text) {
    err << "the kept game of " << publicId << " is damaged\n";
    return 1;
  }
  out << *text << "\n";
  return 0;
}

}  // namespace

int RunOperatorTool(const Config& config, std::ostream& out, std::ostream& err) {
  const Config::Tool& tool = *config.tool;
  using Kind = Config::Tool::Kind;
  std::unique_ptr<Store> store;
  try {
    // A backup opens the database file even when a Redis URL is set; the downcast in the Backup
    // case depends on this choice.
    store = tool.kind == Kind::Backup ? OpenSqlite(config) : OpenStore(config);
  } catch (const StoreError& error) {
    err << error.what() << "\n";
    return 2;
  }
  try {
    switch (tool.kind) {
      case Kind::Hide:
      case Kind::Unhide: {
        const bool hidden = tool.kind == Kind::Hide;
        if (!store->Hide(tool.argument, hidden)) {
          err << "no player has the public id " << tool.argument << "\n";
          return 1;
        }
        out << tool.argument << (hidden ? " is hidden from every board\n" : " is shown again\n");
        return 0;
      }
      case Kind::ExportReplay: return Export(*store, tool.argument, out, err);
      case Kind::Backup:
        static_cast<SqliteStore&>(*store).Backup(tool.argument);
        out << "backed up to " << tool.argument << "\n";
        return 0;
    }
  } catch (const StoreError& error) {
    err << error.what() << "\n";
  }
  // Reached after a StoreError from the command; other exceptions pass on to the caller.
  return 1;
}

}  // namespace tessera::leaderboard
