// The synthesised sounds: all present, in the mixer's format, never clipping; the line-clear
// chimes climb, losing falls, and the loops join without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/audio/sound_set.hpp"
#include "platform/audio/wav.hpp"

namespace engine {
namespace {

std::vector<float> Mono(const PcmBuffer& p, double from, double to) {
    std::vector<float> out;
    for (size_t i = size_t(from * p.sampleRate); i < size_t(to * p.sampleRate) && i < p.frames(); ++i)
        out.push_back((p.samples[2 * i] + p.samples[2 * i + 1]) / 65536.0f);
    return out;
}

// The shortest period between 150 and 2000 Hz whose normalised autocorrelation comes within 10 %
// of the strongest one, so that whole multiples of the period do not pass for it.
double Pitch(const std::vector<float>& x, int rate) {
    std::vector<double> r;
    const int lo = rate / 2000, hi = rate / 150;
    for (int lag = lo; lag <= hi; ++lag) {
        double num = 0, den = 1e-12;
        for (size_t i = 0; i + size_t(lag) < x.size(); ++i) {
            num += x[i] * x[i + size_t(lag)];
            den += x[i] * x[i];
        }
        r.push_back(num / den);
    }
    const double best = *std::max_element(r.begin(), r.end());
    for (size_t i = 1; i + 1 < r.size(); ++i)
        if (r[i] >= 0.9 * best && r[i] >= r[i - 1] && r[i] >= r[i + 1]) return rate / double(lo + int(i));
    return 0;
}

TEST(SoundSet, EverySoundIsShortStereoAndBelowFullScale) {
    std::set<std::vector<int16_t>> distinct;
    for (int id = 0; id < kSoundEffectCount; ++id) {
        const PcmBuffer p = SynthesizeSoundEffect(id);
        EXPECT_EQ(p.sampleRate, 44100) << id;
        EXPECT_EQ(p.channels, 2) << id;
        EXPECT_GT(p.seconds(), 0.05) << SoundEffectName(id);
        EXPECT_LE(p.seconds(), 4.0) << SoundEffectName(id);
        EXPECT_GT(p.Peak(), 0.3) << SoundEffectName(id);
        EXPECT_LT(p.Peak(), 0.9) << SoundEffectName(id);
        distinct.insert(p.samples);
    }
    EXPECT_EQ(distinct.size(), size_t(kSoundEffectCount));
    EXPECT_TRUE(SynthesizeSoundEffect(kSoundEffectCount).samples.empty());
}

TEST(SoundSet, CollectChimesRiseInPitchWithTheStreak) {
    double last = 0;
    for (int id : {11, 12, 13, 15, 16}) {
        const PcmBuffer p = SynthesizeSoundEffect(id);
        const double f = Pitch(Mono(p, 0.02, 0.12), p.sampleRate);
        EXPECT_GT(f, last * 1.05) << SoundEffectName(id);
        last = f;
    }
}

TEST(SoundSet, LoseFalls) {
    const PcmBuffer p = SynthesizeSoundEffect(3);
    const double start = Pitch(Mono(p, 0.02, 0.15), p.sampleRate);
    const double end = Pitch(Mono(p, p.seconds() - 0.5, p.seconds() - 0.3), p.sampleRate);
    EXPECT_LT(end, start * 0.75);
}

TEST(SoundSet, LoopsJoinWithoutAClick) {
    for (int id = 0; id < kSoundEffectCount; ++id) {
        if (!SoundEffectLoops(id)) continue;
        const PcmBuffer p = SynthesizeSoundEffect(id);
        // The step from the last frame to the first is no larger than the steps inside the sound.
        int largestStep = 0;
        for (size_t i = 2; i < p.samples.size(); ++i)
            largestStep = std::max(largestStep, std::abs(p.samples[i] - p.samples[i - 2]));
        const size_t last = p.samples.size() - 2;
        for (int ch = 0; ch < 2; ++ch)
            EXPECT_LE(std::abs(p.samples[size_t(ch)] - p.samples[last + size_t(ch)]), largestStep)
                << SoundEffectName(id);
    }
    EXPECT_TRUE(SoundEffectLoops(1));
}

// The sounds as shipped, sample for sample: a change to the synthesiser or to where and when it
// runs must not change a single sample the player hears. A change meant to be heard comes with a
// new kSoundSetVersion, so that no copy kept on disk by an older run is played.
TEST(SoundSet, EverySampleIsAsShipped) {
    uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](uint64_t v) {
        for (int i = 0; i < 8; ++i) hash = (hash ^ ((v >> (8 * i)) & 0xFF)) * 1099511628211ull;
    };
    for (int id = 0; id < kSoundEffectCount; ++id) {
        const PcmBuffer p = SynthesizeSoundEffect(id);
        mix(uint64_t(p.sampleRate));
        mix(uint64_t(p.channels));
        mix(p.samples.size());
        for (int16_t s : p.samples) mix(uint64_t(uint16_t(s)));
    }
    EXPECT_EQ(hash, 0xb11fb3ea0fa5bac0ull);
}

TEST(Wav, HeaderDescribesTheSamples) {
    const PcmBuffer p = SynthesizeSoundEffect(2);
    const std::vector<uint8_t> wav = EncodeWav(p);
    auto u32 = [&](size_t at) {
        return uint32_t(wav[at]) | uint32_t(wav[at + 1]) << 8 | uint32_t(wav[at + 2]) << 16 |
               uint32_t(wav[at + 3]) << 24;
    };
    ASSERT_EQ(wav.size(), 44 + p.samples.size() * 2);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(u32(4), wav.size() - 8);
    EXPECT_EQ(u32(24), 44100u);
    EXPECT_EQ(u32(40), p.samples.size() * 2);
    EXPECT_EQ(int16_t(wav[44] | wav[45] << 8), p.samples[0]);
}

}  // namespace
}  // namespace engine
