// File handling of the preference store.
#include "prefs.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "log.hpp"
#include "user_files.hpp"

namespace engine {
namespace {
// The one store behind all the static methods. It stays a JSON object whose values are integers or
// strings.
nlohmann::ordered_json entries = nlohmann::ordered_json::object();
std::string filePath;
bool lastWriteOk = true;
// Limits the write error to one line per Open; it is not cleared by a later successful write.
bool warnedUnwritable = false;
// Open batches, and whether a change waits for the last of them to end.
int batchDepth = 0;
bool savePending = false;

// One value of another kind, such as true, 1.5, null or a list, rejects the whole file. An empty
// object is valid.
bool ValidEntries(const nlohmann::ordered_json& j) {
    if (!j.is_object()) return false;
    for (auto& [key, value] : j.items())
        if (!value.is_number_integer() && !value.is_string()) return false;
    return true;
}

}  // namespace

std::string PlayerPrefs::DefaultPath() { return UserFilePath("XDG_DATA_HOME", ".local/share", "tessera/prefs.json"); }

std::string PlayerPrefs::ThrowAwayPath() {
    std::string error;
    const std::string folder = ThrowAwayFolder("tessera-", error);
    if (folder.empty()) {
        Log::Warn("preferences: cannot make a throw-away folder (", error, "); keeping them in memory");
        return "";
    }
    return folder + "/prefs.json";
}

// Resets all state of the file before reading, so each early return leaves an empty store that can
// be used.
void PlayerPrefs::Open(const std::string& path) {
    filePath = path;
    entries = nlohmann::ordered_json::object();
    lastWriteOk = true;
    warnedUnwritable = false;
    if (path.empty()) return;
    RemoveLeftTemporaries(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // Copied at once because later calls may change errno. A file that does not exist yet is
        // normal and gives no warning.
        const int why = errno;
        if (why != ENOENT) Log::Warn("preferences: cannot read ", path, " (", std::strerror(why), "); starting empty");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, bad text yields a discarded value. An empty file counts as bad text
    // too.
    auto parsed = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !ValidEntries(parsed)) {
        // Keep the damaged file for inspection rather than overwrite it with the next change.
        const std::string aside = path + ".damaged";
        // With an error code the rename does not throw; if it fails, the message leaves out the
        // "kept as" part.
        std::error_code ec;
        std::filesystem::rename(path, aside, ec);
        Log::Warn("preferences: ", path, " is damaged; starting empty", ec ? "" : " (kept as " + aside + ")");
        return;
    }
    entries = std::move(parsed);
}

bool PlayerPrefs::HasKey(const std::string& key) { return entries.contains(key); }

void PlayerPrefs::DeleteKey(const std::string& key) {
    if (entries.erase(key) > 0) Save();
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    auto it = entries.find(key);
    if (it == entries.end() || !it->is_number_integer()) return defaultValue;
    // Read wide, then clamped, since the file may hold more than an int: 3000000000 comes back as
    // 2147483647.
    const auto v = it->get<long long>();
    return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    auto it = entries.find(key);
    // An unchanged value costs no write. A string under the same key is replaced by the integer.
    if (it != entries.end() && it->is_number_integer() && it->get<long long>() == value) return;
    entries[key] = value;
    Save();
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    auto it = entries.find(key);
    if (it == entries.end() || !it->is_string()) return defaultValue;
    return it->get<std::string>();
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    auto it = entries.find(key);
    if (it != entries.end() && it->is_string() && it->get_ref<const std::string&>() == value) return;
    entries[key] = value;
    Save();
}

const nlohmann::ordered_json& PlayerPrefs::Entries() { return entries; }
bool PlayerPrefs::persisted() { return lastWriteOk; }

PlayerPrefs::Batch::Batch() { ++batchDepth; }

PlayerPrefs::Batch::~Batch() {
    // Only the outermost batch writes: with two open, the inner one brings the depth to 1 and
    // returns. The depth must reach 0 before Save, which would otherwise just postpone the write
    // again.
    if (--batchDepth > 0 || !savePending) return;
    savePending = false;
    Save();
}

void PlayerPrefs::Save() {
    if (filePath.empty()) return;
    if (batchDepth > 0) {
        savePending = true;
        return;
    }
    std::string error;
    // The whole store is written each time, so after a failure the next change tries again with
    // everything, and `lastWriteOk` follows the latest attempt.
    lastWriteOk = WriteFileAtomically(filePath, {entries.dump(2) + "\n"}, error);
    if (!lastWriteOk && !warnedUnwritable) {
        warnedUnwritable = true;
        Log::Error("preferences: cannot write ", filePath, " (", error, "); keeping them in memory for this run");
    }
}

}  // namespace engine
