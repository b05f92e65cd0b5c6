// The C library's file calls, caught: each one is passed on unchanged and, while recording, noted
// when it touches the recorded folder. Only the calls a small writer of whole files makes are
// caught; a file's position is followed through its writes alone, as nothing here seeks.
#include "file_call_recorder.hpp"

#include <dlfcn.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tessera::testing {
namespace {

// Defines the C library's file functions under their own names, so calls from the program land
// here, go on to the real function, and are noted afterwards if they succeeded. The single
// Recorder behind State() links them: an open ties a descriptor to a file number, and later
// writes, truncations and syncs find the file through that descriptor, while renames and unlinks
// go by name. StartRecording must come before the code under test opens its files, since a
// descriptor it did not see opened is ignored; StopRecording then hands over the history.
struct Opened {
    int file = -1;  ///< -1 for the folder itself
    uint64_t position = 0;
};

// `names` follows the folder as it is now, while `history.names` keeps the names from the start.
// `nextFile` only grows during a recording, so a number is not given to a second file.
struct Recorder {
    bool on = false;
    std::string folder;
    FileHistory history;
    std::map<std::string, int> names;
    std::map<int, Opened> descriptors;
    int nextFile = 0;
};

// Never destroyed: descriptors are still closed while the program exits.
Recorder& State() {
    static Recorder* recorder = new Recorder;
    return *recorder;
}

template <class F>
F Real(const char* name) {
    // RTLD_NEXT looks past this definition to the next one in the search order. A plain call by
    // name would come back into the wrapper and recurse without end.
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// The name inside the recorded folder, or empty for a path elsewhere (or the folder itself).
std::string NameIn(const char* path) {
    // Paths are compared as spelled, not resolved: the code under test must name the folder just
    // as StartRecording was given it. A file in a subfolder has another parent and is left out.
    const std::filesystem::path p(path);
    if (p.parent_path() != State().folder) return {};
    return p.filename().string();
}

bool IsFolder(const char* path) { return std::filesystem::path(path) == State().folder; }

void Note(FileOp op) { State().history.ops.push_back(std::move(op)); }

// After an open that succeeded: a new name is a new file, an existing file opened to truncate
// loses its content.
void Opening(int fd, const char* path, int flags, bool existed) {
    Recorder& r = State();
    if (!r.on || fd < 0) return;
    if (IsFolder(path)) {
        r.descriptors[fd] = {-1, 0};
        return;
    }
    const std::string name = NameIn(path);
    if (name.empty()) return;
    // `existed` was found before the real open, because afterwards a file made by O_CREAT would
    // look as if it had been there already.
    if (!existed) {
        r.names[name] = r.nextFile++;
        Note({.kind = FileOp::Kind::Create, .file = r.names[name], .name = name});
    } else if (flags & O_TRUNC) {
        Note({.kind = FileOp::Kind::Truncate, .file = r.names[name], .offset = 0});
    }
    uint64_t position = 0;
    // Appending starts at the end: a file of 300 bytes gives position 300, and a write of 20 bytes
    // is noted at offset 300 and moves it to 320. Other opens start at 0.
    if (existed && (flags & O_APPEND)) {
        struct stat st {};
        if (::stat(path, &st) == 0) position = uint64_t(st.st_size);
    }
    r.descriptors[fd] = {r.names[name], position};
}

bool Exists(const char* path) {
    struct stat st {};
    return ::stat(path, &st) == 0;
}

int OpenAt(int dirfd, const char* path, int flags, mode_t mode, const char* realName) {
    // The check is skipped while not recording, since Opening then returns before using the
    // answer.
    const bool existed = State().on && Exists(path);
    using F = int (*)(int, const char*, int, ...);
    const int fd = Real<F>(realName)(dirfd, path, flags, mode);
    // A relative path under another directory descriptor cannot be matched by its text, so such an
    // open is passed on without being noted.
    if (dirfd == AT_FDCWD || path[0] == '/') Opening(fd, path, flags, existed);
    return fd;
}

int Open(const char* path, int flags, mode_t mode, const char* realName) {
    const bool existed = State().on && Exists(path);
    using F = int (*)(const char*, int, ...);
    const int fd = Real<F>(realName)(path, flags, mode);
    Opening(fd, path, flags, existed);
    return fd;
}

mode_t ModeOf(int flags, va_list args) { return (flags & (O_CREAT | O_TMPFILE)) ? mode_t(va_arg(args, int)) : 0; }

// mkstemp makes a new file whenever it succeeds, so `existed` is false and the file gets a fresh
// number. The path must be read after the real call, which writes the chosen name over the
// template's X's.
int MadeTemporary(int fd, const char* path) {
    Opening(fd, path, O_CREAT | O_EXCL, false);
    return fd;
}

}  // namespace

void StartRecording(const std::string& folder) {
    Recorder& r = State();
    // Also turns recording off, so the reads below, which may pass through these same wrappers,
    // leave no trace in the new history.
    r = Recorder{};
    r.folder = folder;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // Files already present take the first numbers: with prefs.json alone in the folder it
        // becomes 0, and the next file made becomes 1.
        const int file = r.nextFile++;
        r.names[entry.path().filename().string()] = file;
        r.history.contents[file] = text.str();
    }
    r.history.names = r.names;
    r.on = true;
}

FileHistory StopRecording() {
    Recorder& r = State();
    r.on = false;
    // Moves the history out, so a second call without a new StartRecording does not give it again.
    return std::move(r.history);
}

}  // namespace tessera::testing

using tessera::testing::FileOp;
using tessera::testing::State;

extern "C" {

int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = tessera::testing::ModeOf(flags, args);
    va_end(args);
    return tessera::testing::Open(path, flags, mode, "open");
}

int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = tessera::testing::ModeOf(flags, args);
    va_end(args);
    return tessera::testing::Open(path, flags, mode, "open64");
}

int openat(int dirfd, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = tessera::testing::ModeOf(flags, args);
    va_end(args);
    return tessera::testing::OpenAt(dirfd, path, flags, mode, "openat");
}

int mkstemp(char* tmpl) {
    return tessera::testing::MadeTemporary(tessera::testing::Real<int (*)(char*)>("mkstemp")(tmpl), tmpl);
}

int mkstemp64(char* tmpl) {
    return tessera::testing::MadeTemporary(tessera::testing::Real<int (*)(char*)>("mkstemp64")(tmpl), tmpl);
}

ssize_t write(int fd, const void* data, size_t size) {
    const ssize_t n = tessera::testing::Real<ssize_t (*)(int, const void*, size_t)>("write")(fd, data, size);
    auto& r = State();
    if (!r.on || n <= 0) return n;
    const auto it = r.descriptors.find(fd);
    // Descriptors of other files, sockets or the terminal are not in the map; the folder's own has
    // file -1.
    if (it == r.descriptors.end() || it->second.file < 0) return n;
    tessera::testing::Note({.kind = FileOp::Kind::Write,
                            .file = it->second.file,
                            .offset = it->second.position,
                            .bytes = std::string(static_cast<const char*>(data), size_t(n))});
    it->second.position += uint64_t(n);
    return n;
}

int ftruncate(int fd, off_t length) {
    const int result = tessera::testing::Real<int (*)(int, off_t)>("ftruncate")(fd, length);
    auto& r = State();
    if (!r.on || result != 0) return result;
    const auto it = r.descriptors.find(fd);
    // The position stays as it is, because ftruncate does not move the file offset.
    if (it != r.descriptors.end() && it->second.file >= 0)
        tessera::testing::Note({.kind = FileOp::Kind::Truncate, .file = it->second.file, .offset = uint64_t(length)});
    return result;
}

// Shared by fsync and fdatasync, which are noted alike. File -1 marks the folder, whose sync
// covers names rather than content.
static int Synced(int fd, int result) {
    auto& r = State();
    if (!r.on || result != 0) return result;
    const auto it = r.descriptors.find(fd);
    if (it == r.descriptors.end()) return result;
    if (it->second.file < 0) tessera::testing::Note({.kind = FileOp::Kind::FolderSync});
    else tessera::testing::Note({.kind = FileOp::Kind::FileSync, .file = it->second.file});
    return result;
}

int fsync(int fd) { return Synced(fd, tessera::testing::Real<int (*)(int)>("fsync")(fd)); }
int fdatasync(int fd) { return Synced(fd, tessera::testing::Real<int (*)(int)>("fdatasync")(fd)); }

int close(int fd) {
    // The system reuses descriptor numbers, so a stale entry would credit another file's writes to
    // this one.
    if (State().on) State().descriptors.erase(fd);
    return tessera::testing::Real<int (*)(int)>("close")(fd);
}

int rename(const char* from, const char* to) {
    const int result = tessera::testing::Real<int (*)(const char*, const char*)>("rename")(from, to);
    auto& r = State();
    if (!r.on || result != 0) return result;
    const std::string a = tessera::testing::NameIn(from), b = tessera::testing::NameIn(to);
    // Only a rename with both ends in the folder is noted; a move in or out leaves `names`
    // untouched.
    if (a.empty() || b.empty()) return result;
    tessera::testing::Note({.kind = FileOp::Kind::Rename, .file = r.names[a], .name = a, .to = b});
    // The number travels with the file. If prefs.json is 0 and its temporary is 1, then after the
    // rename prefs.json means 1, and 0 has no name.
    r.names[b] = r.names[a];
    r.names.erase(a);
    return result;
}

int unlink(const char* path) {
    const int result = tessera::testing::Real<int (*)(const char*)>("unlink")(path);
    auto& r = State();
    if (!r.on || result != 0) return result;
    const std::string name = tessera::testing::NameIn(path);
    if (name.empty()) return result;
    tessera::testing::Note({.kind = FileOp::Kind::Unlink, .file = r.names[name], .name = name});
    // Only the name goes: a descriptor still open on the file keeps its number, so later writes
    // are still noted under it.
    r.names.erase(name);
    return result;
}

}  // extern "C"
