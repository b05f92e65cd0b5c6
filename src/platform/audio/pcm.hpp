// A sound in memory: 16-bit signed PCM, interleaved channels, as the mixer plays it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct PcmBuffer {
    /// Frames per second; 44100 for every sound the game makes.
    int sampleRate = 44100;
    /// 2: left and right interleaved.
    int channels = 2;
    std::vector<int16_t> samples;

    size_t frames() const { return channels > 0 ? samples.size() / size_t(channels) : 0; }
    /// Length in seconds.
    double seconds() const { return sampleRate > 0 ? double(frames()) / sampleRate : 0; }
    /// Largest absolute sample as a fraction of full scale.
    double Peak() const;
};

}  // namespace engine
