// The synthesised sounds kept on disk between runs, so that a start after the first synthesises
// nothing: one file in the user's cache directory, named by what made the sounds, written
// atomically. It is read back mapped, so a sound's pages come in only when it first plays, and
// the kernel may drop them again under memory pressure, as they are the file's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pcm.hpp"

namespace engine {

class SoundFile {
public:
    /// Maps `path` if it holds exactly `count` sounds, whole (its checksum matches); null when
    /// it is missing, short, damaged or of another shape.
    static std::unique_ptr<SoundFile> Open(const std::string& path, size_t count);
    /// Writes `sounds` to `path` (its folder made if need be) through a temporary file, flushed,
    /// then renamed over it; false when it cannot.
    static bool Write(const std::string& path, const std::vector<PcmView>& sounds);
    /// `$XDG_CACHE_HOME/tessera/sounds-KEY.pcm`, or under `~/.cache` without it.
    static std::string DefaultPath(const std::string& key);

    size_t size() const { return sounds_.size(); }
    /// The `i`th sound, where it lies in the mapping (valid while this object lives).
    const PcmView& operator[](size_t i) const { return sounds_.at(i); }

    ~SoundFile();
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

private:
    SoundFile() = default;
    void* base_ = nullptr;
    size_t length_ = 0;
    std::vector<PcmView> sounds_;
};

}  // namespace engine
