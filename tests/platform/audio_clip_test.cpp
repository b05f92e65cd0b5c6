// The game's sound clips, made on a worker: each holds exactly the synthesised sound, and one
// asked for at once, before the worker can have reached it, is waited for rather than empty.
#include <gtest/gtest.h>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/sound_set.hpp"

namespace engine {
namespace {

TEST(AudioClip, EachSoundEffectHoldsTheSynthesisedSamples) {
    for (int id = 0; id < kSoundEffectCount; ++id) {
        const PcmBuffer made = SynthesizeSoundEffect(id);
        const auto clip = AudioClip::SoundEffect(id);
        ASSERT_TRUE(clip) << id;
        EXPECT_EQ(clip->name, SoundEffectName(id));
        const PcmView pcm = clip->pcm();
        EXPECT_EQ(std::vector<int16_t>(pcm.samples.begin(), pcm.samples.end()), made.samples) << clip->name;
        EXPECT_EQ(clip->pcm().sampleRate, made.sampleRate);
        EXPECT_EQ(clip->pcm().channels, made.channels);
        EXPECT_TRUE(clip->ready());
    }
}

TEST(AudioClip, TheLastSoundAskedForFirstIsWaitedFor) {
    // The worker makes the sounds in order, so the last is the latest to be ready.
    const auto last = AudioClip::SoundEffect(kSoundEffectCount - 1);
    EXPECT_DOUBLE_EQ(last->length(), SynthesizeSoundEffect(kSoundEffectCount - 1).seconds());
    EXPECT_TRUE(last->ready());
    EXPECT_GT(last->pcm().Copy().Peak(), 0.3);
}

TEST(AudioClip, AClipMadeFromSamplesIsReadyAtOnce) {
    PcmBuffer pcm;
    pcm.samples = {1, -1, 2, -2};
    const auto clip = AudioClip::Create("test", pcm);
    EXPECT_TRUE(clip->ready());
    EXPECT_EQ(clip->pcm().Copy().samples, pcm.samples);
    EXPECT_DOUBLE_EQ(clip->length(), 2.0 / 44100);
}

}  // namespace
}  // namespace engine
