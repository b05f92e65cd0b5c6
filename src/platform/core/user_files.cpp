/*
 * Builds paths in the user's folders, replaces files there by way of a temporary one, and makes
 * folders that last only as long as the run. WriteFileAtomically and RemoveLeftTemporaries agree
 * on one temporary suffix, so what an interrupted write leaves can be found by name later.
 * Throw-away folders are listed as they are made, and an exit handler deletes those on the list.
 */
#include "user_files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

constexpr const char* kTemporarySuffix = ".tmp-";

// The throw-away folders this run made, removed as it exits.
std::vector<std::string>& ThrowAwayFolders() {
    static std::vector<std::string> folders;
    return folders;
}

// The error_code overload keeps a failed removal from throwing while the program exits, and the
// loop goes on to the next folder.
void RemoveThrowAwayFolders() {
    std::error_code ec;
    for (const std::string& folder : ThrowAwayFolders()) std::filesystem::remove_all(folder, ec);
}

// write may take fewer bytes than asked, so the loop goes on from `done`; a call interrupted by a
// signal is simply repeated.
bool WriteAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

// Each path is built in one expression: assigning a `const char*` to a string declared empty
// makes g++ 12 at -O3 warn falsely of an overlapping copy (-Wrestrict).
std::string UserFilePath(const char* variable, const char* homeFallback, const std::string& relative) {
    // A relative or empty value counts as unset, and the path falls through to HOME.
    if (const char* set = std::getenv(variable); set && *set == '/') return std::string(set) + "/" + relative;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/" + homeFallback + "/" + relative;
    return "./" + relative;
}

bool WriteFileAtomically(const std::string& path, const std::vector<std::string_view>& parts, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // Made beside the target because rename cannot replace a file across file systems.
    std::string tmp = path + kTemporarySuffix + "XXXXXX";
    int fd = ::mkstemp(tmp.data());  // created with mode 0600
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = true;
    for (std::string_view part : parts) ok = ok && WriteAll(fd, part);
    ok = ok && ::fsync(fd) == 0;
    // errno is read before close, which could overwrite it; after a failed part the && chain makes
    // no further calls that would change it.
    if (!ok) error = std::strerror(errno);
    // close stands on the left of && so that the descriptor is released even when writing failed.
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        error = std::strerror(errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    const std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

void RemoveLeftTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string prefix = target.filename().string() + kTemporarySuffix;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) fs::remove(entry.path(), ec);
}

std::string ThrowAwayFolder(const std::string& prefix, std::string& error) {
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/" + prefix + "XXXXXX";
    if (!::mkdtemp(folder.data())) {  // made with mode 0700
        error = folder + ": " + std::strerror(errno);
        return "";
    }
    // Registered once, while the list is still empty. The call to ThrowAwayFolders in the
    // condition builds the static list before atexit runs, so at exit the handler comes before the
    // list's destruction.
    if (ThrowAwayFolders().empty()) std::atexit(RemoveThrowAwayFolders);
    ThrowAwayFolders().push_back(folder);
    return folder;
}

}  // namespace engine
