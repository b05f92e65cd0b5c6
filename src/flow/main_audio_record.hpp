// The sounds the audio player has started, kept for the state dump. Bounded and allocated once,
// so a long play in a window (where nobody reads it) costs neither memory nor allocations.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "game/type_audio.hpp"

namespace tessera {

class MainAudioRecord {
public:
    /// Sounds kept between two reads; beyond it the oldest are dropped.
    static constexpr size_t kCapacity = 512;

    void Add(TypeAudio type) {
        ring_[(first_ + count_) % kCapacity] = type;
        if (count_ < kCapacity) ++count_;
        else first_ = (first_ + 1) % kCapacity;
    }
    /// Everything recorded since the previous call, oldest first; the record is left empty.
    std::vector<TypeAudio> Take() {
        std::vector<TypeAudio> out;
        out.reserve(count_);
        for (size_t i = 0; i < count_; ++i) out.push_back(ring_[(first_ + i) % kCapacity]);
        first_ = count_ = 0;
        return out;
    }

private:
    std::array<TypeAudio, kCapacity> ring_{};
    size_t first_ = 0;
    size_t count_ = 0;
};

}  // namespace tessera
