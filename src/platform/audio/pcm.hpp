// A sound in memory: 16-bit signed PCM, interleaved channels, as the mixer plays it; owned, or
// viewed where it lies (a mapped file).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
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

/// Samples held elsewhere, in the same layout as a PcmBuffer.
struct PcmView {
    int sampleRate = 44100;
    int channels = 2;
    std::span<const int16_t> samples;

    PcmView() = default;
    PcmView(int rate, int channelCount, std::span<const int16_t> s)
        : sampleRate(rate), channels(channelCount), samples(s) {}
    PcmView(const PcmBuffer& pcm) : sampleRate(pcm.sampleRate), channels(pcm.channels), samples(pcm.samples) {}

    size_t frames() const { return channels > 0 ? samples.size() / size_t(channels) : 0; }
    double seconds() const { return sampleRate > 0 ? double(frames()) / sampleRate : 0; }
    PcmBuffer Copy() const { return {sampleRate, channels, {samples.begin(), samples.end()}}; }
};

}  // namespace engine
