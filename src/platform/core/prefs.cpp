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

namespace engine {
namespace {
nlohmann::ordered_json entries = nlohmann::ordered_json::object();
std::string filePath;
bool lastWriteOk = true;
bool warnedUnwritable = false;
// Open batches, and whether a change waits for the last of them to end.
int batchDepth = 0;
bool savePending = false;

bool ValidEntries(const nlohmann::ordered_json& j) {
    if (!j.is_object()) return false;
    for (auto& [key, value] : j.items())
        if (!value.is_number_integer() && !value.is_string()) return false;
    return true;
}

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Writes `text` to `path` so that a crash at any moment leaves either the old or the new file.
bool WriteAtomically(const std::string& path, const std::string& text, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::string tmp = path + ".tmp-XXXXXX";
    int fd = ::mkstemp(tmp.data());  // created with mode 0600
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    if (!ok) error = std::strerror(errno);
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        error = std::strerror(errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable.
    const std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}
// A crash between creating a temporary file and renaming it leaves the temporary behind.
void RemoveStaleTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string prefix = target.filename().string() + ".tmp-";
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) fs::remove(entry.path(), ec);
}
}  // namespace

std::string PlayerPrefs::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (xdg && *xdg == '/') base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home) base = std::string(home) + "/.local/share";
    else base = ".";
    return base + "/tessera/prefs.json";
}

void PlayerPrefs::Open(const std::string& path) {
    filePath = path;
    entries = nlohmann::ordered_json::object();
    lastWriteOk = true;
    warnedUnwritable = false;
    if (path.empty()) return;
    RemoveStaleTemporaries(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (std::filesystem::exists(path)) Log::Warn("preferences: cannot read ", path, "; starting empty");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !ValidEntries(parsed)) {
        // Keep the damaged file for inspection rather than overwrite it with the next change.
        const std::string aside = path + ".damaged";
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

void PlayerPrefs::DeleteAll() {
    entries = nlohmann::ordered_json::object();
    Save();
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    auto it = entries.find(key);
    if (it == entries.end() || !it->is_number_integer()) return defaultValue;
    const auto v = it->get<long long>();
    return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    auto it = entries.find(key);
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
    lastWriteOk = WriteAtomically(filePath, entries.dump(2) + "\n", error);
    if (!lastWriteOk && !warnedUnwritable) {
        warnedUnwritable = true;
        Log::Error("preferences: cannot write ", filePath, " (", error, "); keeping them in memory for this run");
    }
}

}  // namespace engine
