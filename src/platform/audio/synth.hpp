// A tiny additive synthesiser for the game's sound effects: tones with pitch glides and
// exponential decays, band-limited noise bursts and a stereo echo, mixed in float and written
// out as 16-bit PCM at a chosen peak.
#pragma once

#include <vector>

#include "pcm.hpp"

namespace engine::synth {

enum class Wave {
    Sine,
    Triangle,
    /// A few odd harmonics: a soft, hollow square.
    Soft,
    /// Sine with inharmonic partials that die faster: a small bell or glass.
    Bell,
};

/// One note. Times in seconds from the start of the sound, frequencies in hertz.
struct Tone {
    double start = 0;
    double length = 0.2;
    double freq = 440;
    /// Frequency at the end of the note (a glide); 0 keeps `freq`.
    double freqEnd = 0;
    Wave wave = Wave::Sine;
    double gain = 0.5;
    /// Seconds to full level.
    double attack = 0.004;
    /// Seconds for the level to fall to 1/e; 0 holds the level.
    double decay = 0;
    /// −1 left … 1 right.
    double pan = 0;
    double vibratoHz = 0;
    /// Vibrato depth as a fraction of the frequency.
    double vibratoDepth = 0;
};

/// A burst of noise through a one-pole low-pass filter.
struct Noise {
    double start = 0;
    double length = 0.05;
    double gain = 0.3;
    /// Cut-off in hertz at the start and at the end of the burst.
    double cutoff = 4000;
    double cutoffEnd = 0;
    double attack = 0.002;
    double decay = 0.02;
    unsigned seed = 1;
};

/// A float stereo mix of a fixed length that tones and noises are added into.
class Mix {
public:
    /// `seconds` long at `sampleRate`.
    Mix(double seconds, int sampleRate = 44100);
    void Add(const Tone& tone);
    void Add(const Noise& noise);
    /// Adds delayed copies (left and right apart) that fade by `feedback` each repeat.
    void Echo(double delaySeconds, double feedback, int repeats);
    /// Scales the mix so that its peak is `peak` (a fraction of full scale) and converts it; the
    /// last few milliseconds fade to silence unless `loop` is set.
    PcmBuffer ToPcm(double peak, bool loop = false) const;
    int sampleRate() const { return rate_; }

private:
    int rate_;
    std::vector<float> left_, right_;
};

}  // namespace engine::synth
