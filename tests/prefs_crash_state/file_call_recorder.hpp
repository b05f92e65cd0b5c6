// Records what a piece of code asks of the file system inside one folder, as the operations a
// crash could cut short: files made, written, truncated, synced, renamed and removed. The calls
// are caught on their way into the C library, so the code under test runs unchanged.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tessera::testing {

struct FileOp {
    enum class Kind { Create, Write, Truncate, FileSync, Rename, Unlink, FolderSync };
    Kind kind = Kind::Create;
    /// The file the operation changes, as it was numbered when first seen (Create, Write,
    /// Truncate, FileSync), so that a rename does not lose track of it.
    int file = -1;
    /// Names in the folder: the name made, removed, or renamed from (Create, Rename, Unlink).
    std::string name = {};
    /// Rename: the new name.
    std::string to = {};
    /// Write: where and what; Truncate: the new length in `offset`.
    uint64_t offset = 0;
    std::string bytes = {};
};

/// What the folder held when recording began, and what was done to it since.
struct FileHistory {
    /// File number to content, for the files there at the start.
    std::map<int, std::string> contents;
    /// Name to file number at the start.
    std::map<std::string, int> names;
    std::vector<FileOp> ops;
};

/// Starts recording the calls that touch `folder` (an absolute path) or a file directly in it.
void StartRecording(const std::string& folder);
/// Stops, and gives what was recorded.
FileHistory StopRecording();

}  // namespace tessera::testing
