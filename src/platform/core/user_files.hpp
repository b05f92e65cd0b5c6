// The game's files in the user's folders: where they go by the XDG conventions, and writing one
// so that a crash at any moment leaves either the old file or the new one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// `relative` under $`variable` (an absolute path), else under $HOME/`homeFallback`, else under
/// the working folder: e.g. ("XDG_DATA_HOME", ".local/share", "tessera/prefs.json").
std::string UserFilePath(const char* variable, const char* homeFallback, const std::string& relative);

/// Writes `parts` one after another to `path` through a temporary file beside it (mode 0600),
/// synced and renamed into place, then syncs the folder so the rename lasts too. Creates the
/// folder if needed. On failure the old file is untouched and `error` says why.
bool WriteFileAtomically(const std::string& path, const std::vector<std::string_view>& parts, std::string& error);

/// Removes the temporary files a crash mid-write left beside `path`.
void RemoveLeftTemporaries(const std::string& path);

/// A new folder of this run's own under $TMPDIR (else /tmp), named `prefix` and six random
/// characters, removed with all it holds when the program exits. Empty when it cannot be made,
/// with `error` saying why.
std::string ThrowAwayFolder(const std::string& prefix, std::string& error);

}  // namespace engine
