// Phase-accumulating oscillators so that glides and vibrato stay continuous; every note ends
// with a short release so that no note stops on a click.
#include "synth.hpp"

#include <algorithm>
#include <cmath>

namespace engine::synth {
namespace {

// Renders tones and filtered noise into two float channels and turns the result into 16-bit
// stereo. Each Add computes its part sample by sample, shapes it with Envelope and sums it onto
// what is already there; whatever runs past the end of the mix is dropped. Echo works on the sum
// so far, and ToPcm reads the channels without changing them. Levels may pass 1 while mixing,
// because scaling comes last.
constexpr double kTwoPi = 6.283185307179586;
constexpr double kRelease = 0.006;  // seconds of fade at the end of every note

// `phase` is in radians, and `t` is the note's age in seconds, which only Bell uses to fade its
// upper partials. The arcsine spans ±π/2, so the factor 2/π brings the triangle to ±1.
double Oscillator(Wave wave, double phase, double t) {
    switch (wave) {
        case Wave::Sine: return std::sin(phase);
        case Wave::Triangle: return 2.0 / 3.14159265 * std::asin(std::sin(phase));
        case Wave::Soft: return std::sin(phase) + std::sin(3 * phase) / 5 + std::sin(5 * phase) / 13;
        case Wave::Bell:
            return std::sin(phase) + 0.45 * std::sin(2.0 * phase) * std::exp(-t * 9) +
                   0.3 * std::sin(2.76 * phase) * std::exp(-t * 14) + 0.18 * std::sin(5.4 * phase) * std::exp(-t * 25);
    }
    return 0;
}

// Multiplies the attack ramp, the decay and the release. With 3 ms left, the release factor is
// 0.003 / 0.006 = 0.5. Zero attack or decay skips its division.
double Envelope(double t, double length, double attack, double decay) {
    double e = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    if (decay > 0) e *= std::exp(-t / decay);
    const double left = length - t;
    if (left < kRelease) e *= std::max(0.0, left / kRelease);
    return e;
}

}  // namespace

// right_ takes its size from left_, so left_ must stay declared first in the class.
Mix::Mix(double seconds, int sampleRate)
    : rate_(sampleRate), left_(size_t(seconds * sampleRate), 0.0f), right_(left_.size(), 0.0f) {}

void Mix::Add(const Tone& n) {
    const size_t first = size_t(n.start * rate_);
    const size_t count = size_t(n.length * rate_);
    // Equal-power panning: the centre gives each side about 0.707 of the gain, and -1 gives
    // everything to the left. A pan outside -1 to 1 would take the root of a negative number.
    const double gl = n.gain * std::sqrt(0.5 * (1 - n.pan)), gr = n.gain * std::sqrt(0.5 * (1 + n.pan));
    const double f1 = n.freqEnd > 0 ? n.freqEnd : n.freq;
    double phase = 0;
    for (size_t i = 0; i < count && first + i < left_.size(); ++i) {
        const double t = double(i) / rate_;
        // Glides are exponential, as pitch is heard.
        double f = n.freq * std::pow(f1 / n.freq, t / n.length);
        if (n.vibratoDepth > 0) f *= 1 + n.vibratoDepth * std::sin(kTwoPi * n.vibratoHz * t);
        const double v = Oscillator(n.wave, phase, t) * Envelope(t, n.length, n.attack, n.decay);
        left_[first + i] += float(v * gl);
        right_[first + i] += float(v * gr);
        phase += kTwoPi * f / rate_;
    }
}

void Mix::Add(const Noise& n) {
    const size_t first = size_t(n.start * rate_);
    const size_t count = size_t(n.length * rate_);
    const double c1 = n.cutoffEnd > 0 ? n.cutoffEnd : n.cutoff;
    unsigned state = n.seed * 2654435761u + 1;
    double low = 0;
    for (size_t i = 0; i < count && first + i < left_.size(); ++i) {
        const double t = double(i) / rate_;
        state = state * 1664525u + 1013904223u;
        // Uses the upper 24 bits of the state, mapped to the range from -1 up to just below 1.
        const double white = double(state >> 8) / double(1u << 24) * 2 - 1;
        const double cutoff = n.cutoff * std::pow(c1 / n.cutoff, t / n.length);
        // One-pole coefficient for the current cut-off: 4000 Hz at 44100 Hz gives about 0.43, and
        // a lower cut-off gives a smaller, smoother step.
        const double k = 1 - std::exp(-kTwoPi * cutoff / rate_);
        low += k * (white - low);
        const float v = float(low * n.gain * Envelope(t, n.length, n.attack, n.decay));
        left_[first + i] += v;
        right_[first + i] += v;
    }
}

void Mix::Echo(double delay, double feedback, int repeats) {
    const size_t d = size_t(delay * rate_);
    // Repeats are taken from this copy; reading the live channels would echo the echoes as they
    // are written.
    const std::vector<float> dryL = left_, dryR = right_;
    double g = feedback;
    for (int r = 1; r <= repeats; ++r, g *= feedback) {
        // Odd repeats lean left, even ones right, for a little width.
        const size_t offsetL = d * size_t(r) + (r % 2 ? 0 : d / 7), offsetR = d * size_t(r) + (r % 2 ? d / 7 : 0);
        for (size_t i = 0; i + offsetL < left_.size(); ++i) left_[i + offsetL] += float(dryL[i] * g);
        for (size_t i = 0; i + offsetR < right_.size(); ++i) right_[i + offsetR] += float(dryR[i] * g);
    }
}

PcmBuffer Mix::ToPcm(double peak, bool loop) const {
    float top = 0;
    // One peak for both channels keeps the stereo balance.
    for (size_t i = 0; i < left_.size(); ++i) top = std::max({top, std::abs(left_[i]), std::abs(right_[i])});
    const double scale = top > 0 ? peak / top : 0;
    const size_t fade = loop ? 0 : std::min(left_.size(), size_t(0.005 * rate_));
    PcmBuffer out;
    out.sampleRate = rate_;
    out.channels = 2;
    out.samples.resize(left_.size() * 2);
    for (size_t i = 0; i < left_.size(); ++i) {
        const size_t fromEnd = left_.size() - i;
        // At 44100 Hz the fade covers 220 frames, from 219/220 down to exactly 0 on the last. When
        // looping, `fade` is 0 and `fromEnd` is at least 1, so the division is never reached.
        const double f = fromEnd <= fade ? double(fromEnd - 1) / double(fade) : 1.0;
        out.samples[2 * i] = int16_t(std::lround(std::clamp(left_[i] * scale * f, -1.0, 1.0) * 32767));
        out.samples[2 * i + 1] = int16_t(std::lround(std::clamp(right_[i] * scale * f, -1.0, 1.0) * 32767));
    }
    return out;
}

}  // namespace engine::synth
