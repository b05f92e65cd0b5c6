// Audio sources without a device: silent, but playing, stopping, restarting and looping keep
// the state the game reads.
#include "engine_fixture.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/audio/sound_set.hpp"

namespace engine::testing {
namespace {

// Drives an AudioSource with the mixer disabled, so nothing is heard and only the playing state is
// checked. Each test starts with a new source holding a clip, and the base fixture's steps carry
// playback forward by 1/60 s a frame. A test must therefore step frames, not wait, for a clip to
// run out.
class AudioSourceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Mixer::disabled = true;
        source = scene.CreateObject("audio")->AddComponent<AudioSource>();
        source->clip = AudioClip::SoundEffect(3);  // the lose sound, 1.5 s
    }
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthAndStops) {
    ASSERT_FALSE(Mixer::available());
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Steps(60);
    EXPECT_TRUE(source->isPlaying());
    // 60 frames are 1 s. Without this restart the 1.5 s clip would end 30 frames into the next 60;
    // with it the clip lasts 90 more, so 60 + 31 = 91 frames pass its end.
    source->Play();  // restarts
    Steps(60);
    EXPECT_TRUE(source->isPlaying());
    Steps(31);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopingPlaysUntilStoppedOrDisabled) {
    source->clip = AudioClip::SoundEffect(1);
    source->loop = true;
    source->Play();
    Steps(120);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    source->gameObject->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, EverySoundEffectHasAClip) {
    for (int id = 0; id < kSoundEffectCount; ++id) {
        auto clip = AudioClip::SoundEffect(id);
        ASSERT_TRUE(clip) << id;
        EXPECT_GT(clip->length(), 0.05) << clip->name;
        EXPECT_EQ(clip, AudioClip::SoundEffect(id));
    }
    EXPECT_FALSE(AudioClip::SoundEffect(kSoundEffectCount));
}

}  // namespace
}  // namespace engine::testing
