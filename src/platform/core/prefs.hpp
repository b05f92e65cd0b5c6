// The preference store: integer and string entries under keys, kept in one JSON file that is
// rewritten atomically (temporary file, flush, rename) with owner-only permissions after every
// change. A missing or damaged file is logged and read as empty; an unwritable place is logged
// once and play goes on with the entries in memory.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class PlayerPrefs {
public:
    /// Uses `path` as the store's file and loads it. An empty path keeps the store in memory.
    static void Open(const std::string& path);
    /// The default file: $XDG_DATA_HOME/tessera/prefs.json (or ~/.local/share/tessera/prefs.json).
    static std::string DefaultPath();
    /// A file for a run that must leave the player's own alone (self-play, scripts): prefs.json in
    /// a folder of its own, $TMPDIR/tessera-XXXXXX/, removed at exit. Empty (the store in memory)
    /// when no such folder can be made.
    static std::string ThrowAwayPath();

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    /// The integer under `key`, or `defaultValue` when there is none (or it holds a string).
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);

    /// While one is alive, changes are kept in memory and written together, once, when the last
    /// one ends: entries that belong together reach the file together.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    /// Every entry, in the order the keys were first written.
    static const nlohmann::ordered_json& Entries();
    /// Whether the last write reached the file.
    static bool persisted();

private:
    static void Save();
};

}  // namespace engine
