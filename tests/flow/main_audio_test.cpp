// The audio player: a source per configured sound, the score tick looping, the sound switch
// muting every sound but the background and restoring each one's own volume, stopping whatever
// the switch, and the record of played sounds the state dump reads.
#include <gtest/gtest.h>

#include "flow/main_audio.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/engine_fixture.hpp"

namespace tessera {
namespace {

// Checks how MainAudio maps each configured TypeAudio to an AudioSource and how its two switches
// decide what is heard. PlaySound consults the switch that applies, starts the source and adds the
// sound to a record that TakePlayed hands over and empties. SoundOff and SoundOn work on volumes,
// so a sound already playing goes on silently, and StopSound works in either state. The mixer is
// disabled, so the tests read the sources' flags and volumes. The record and the names are also
// tested without a scene.
class MainAudioTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Mixer::disabled = true;
        // Keeps the scene build open until SetUp returns. The list must be filled before then,
        // because the tests find the sources already made from it without taking a step.
        SceneBuild build(scene);
        audio = scene.CreateObject("MainAudio")->AddComponent<MainAudio>();
        // Only the first entry names std::pair; the braced ones after it take their type from it.
        // The volumes all differ, so a volume restored from the wrong entry would be noticed.
        for (auto [type, volume] : {std::pair{TypeAudio::SoundBG, 0.4f},
                                    {TypeAudio::SoundScore, 0.55f},
                                    {TypeAudio::SoundClick, 0.7f},
                                    {TypeAudio::SoundStop, 0.65f},
                                    {TypeAudio::SounCollect2, 0.85f}})
            audio->listInputAudio.push_back({type, AudioClip::SoundEffect(static_cast<int>(type)), volume});
    }
    // at throws for a sound that was not configured, so a test may ask only for the five set up
    // above.
    AudioSource* Source(TypeAudio type) { return audio->audioDict.at(type); }

    MainAudio* audio = nullptr;
};

TEST_F(MainAudioTest, MakesOneSilentSourcePerSoundWithItsClipAndVolume) {
    EXPECT_EQ(MainAudio::Main(), audio);
    // Ends the test on a wrong count, before the loop looks up entries that might be absent.
    ASSERT_EQ(audio->audioDict.size(), 5u);
    for (const InputAudio& entry : audio->listInputAudio) {
        AudioSource* source = Source(entry.type);
        EXPECT_EQ(source->gameObject, audio->gameObject);
        EXPECT_EQ(source->clip, entry.audioClip);
        EXPECT_FLOAT_EQ(source->volume, entry.vollume);
        EXPECT_FLOAT_EQ(audio->vollumeData.at(entry.type), entry.vollume);
        EXPECT_FALSE(source->isPlaying());
        // The score tick is the only sound that loops; the others play through once.
        EXPECT_EQ(source->loop, entry.type == TypeAudio::SoundScore) << TypeAudioName(entry.type);
    }
}

TEST_F(MainAudioTest, PlayingRestartsTheSoundAndOthersOverlap) {
    audio->PlaySound(TypeAudio::SoundStop);
    // Starting a second sound leaves the first one playing, since each has its own source.
    audio->PlaySound(TypeAudio::SounCollect2);
    EXPECT_TRUE(Source(TypeAudio::SoundStop)->isPlaying());
    EXPECT_TRUE(Source(TypeAudio::SounCollect2)->isPlaying());
    audio->StopSound(TypeAudio::SoundStop);
    EXPECT_FALSE(Source(TypeAudio::SoundStop)->isPlaying());
    EXPECT_TRUE(Source(TypeAudio::SounCollect2)->isPlaying());
}

TEST_F(MainAudioTest, SoundOffMutesAtOnceAndOnRestoresEachConfiguredVolume) {
    audio->PlaySound(TypeAudio::SoundScore);
    audio->SoundOff();
    EXPECT_FALSE(audio->isSoundOn);
    // The background is left out of this list because the sound switch does not apply to it.
    for (TypeAudio type : {TypeAudio::SoundScore, TypeAudio::SoundClick, TypeAudio::SoundStop, TypeAudio::SounCollect2})
        EXPECT_FLOAT_EQ(Source(type)->volume, 0) << TypeAudioName(type);
    EXPECT_TRUE(Source(TypeAudio::SoundScore)->isPlaying()) << "the count goes on, silently";
    // Half a second passes with the sound off, and the loop must still be playing when the volume
    // returns.
    Steps(30);
    audio->SoundOn();
    EXPECT_TRUE(audio->isSoundOn);
    EXPECT_FLOAT_EQ(Source(TypeAudio::SoundScore)->volume, 0.55f);
    EXPECT_FLOAT_EQ(Source(TypeAudio::SoundClick)->volume, 0.7f);
    EXPECT_FLOAT_EQ(Source(TypeAudio::SounCollect2)->volume, 0.85f);
    EXPECT_TRUE(Source(TypeAudio::SoundScore)->isPlaying());
}

TEST_F(MainAudioTest, TheSwitchNeverTouchesTheBackground) {
    audio->SoundOff();
    EXPECT_FLOAT_EQ(Source(TypeAudio::SoundBG)->volume, 0.4f);
    // The background can even be started while the sound switch is off.
    audio->PlaySound(TypeAudio::SoundBG);
    EXPECT_TRUE(Source(TypeAudio::SoundBG)->isPlaying());
    audio->SoundOn();
    EXPECT_FLOAT_EQ(Source(TypeAudio::SoundBG)->volume, 0.4f);
}

TEST_F(MainAudioTest, WithSoundOffNothingButTheBackgroundStartsYetStoppingStillWorks) {
    // Started before the switch goes off, so there is something to stop while it is off.
    audio->PlaySound(TypeAudio::SoundScore);
    audio->SoundOff();
    audio->PlaySound(TypeAudio::SoundClick);
    audio->PlaySound(TypeAudio::SoundStop);
    // With the sound off, a new sound is not started at all, unlike one already playing, which is
    // only muted.
    EXPECT_FALSE(Source(TypeAudio::SoundClick)->isPlaying());
    EXPECT_FALSE(Source(TypeAudio::SoundStop)->isPlaying());
    audio->StopSound(TypeAudio::SoundScore);
    EXPECT_FALSE(Source(TypeAudio::SoundScore)->isPlaying());
}

TEST_F(MainAudioTest, TheBackgroundFollowsItsOwnSwitch) {
    // This flag stops only the background; the click below still plays.
    audio->isSoundBgOn = false;
    audio->PlaySound(TypeAudio::SoundBG);
    EXPECT_FALSE(Source(TypeAudio::SoundBG)->isPlaying());
    audio->PlaySound(TypeAudio::SoundClick);
    EXPECT_TRUE(Source(TypeAudio::SoundClick)->isPlaying());
}

TEST_F(MainAudioTest, RecordsTheSoundsItStartedInOrderUntilTaken) {
    audio->PlaySound(TypeAudio::SoundStop);
    audio->PlaySound(TypeAudio::SounCollect2);
    audio->SoundOff();
    audio->PlaySound(TypeAudio::SoundClick);  // not heard, not recorded
    audio->SoundOn();
    audio->PlaySound(TypeAudio::SoundClick);
    audio->PlaySound(TypeAudio::SoundStop);
    // The record keeps the order and the repeats: SoundStop appears twice, and the click made with
    // the sound off is missing.
    EXPECT_EQ(audio->TakePlayed(), (std::vector{TypeAudio::SoundStop, TypeAudio::SounCollect2, TypeAudio::SoundClick,
                                                TypeAudio::SoundStop}));
    // Taking the record empties it, so a second call returns only what was played in between, here
    // nothing.
    EXPECT_TRUE(audio->TakePlayed().empty());
}

TEST(MainAudioRecord, KeepsTheNewestWhenReadTooRarely) {
    MainAudioRecord record;
    const size_t extra = 7;
    // Adds seven entries more than fit. Even indices are SoundStop and odd ones SoundClick, so an
    // entry's type tells whether its index was even or odd.
    for (size_t i = 0; i < MainAudioRecord::kCapacity + extra; ++i)
        record.Add(i % 2 ? TypeAudio::SoundClick : TypeAudio::SoundStop);
    const std::vector<TypeAudio> kept = record.Take();
    ASSERT_EQ(kept.size(), MainAudioRecord::kCapacity);
    // Indices 0 to 6 are dropped and the oldest one kept is 7, an odd index, hence SoundClick.
    EXPECT_EQ(kept.front(), extra % 2 ? TypeAudio::SoundClick : TypeAudio::SoundStop);
    EXPECT_EQ(kept.back(), (MainAudioRecord::kCapacity + extra - 1) % 2 ? TypeAudio::SoundClick : TypeAudio::SoundStop);
    // After wrapping round and being emptied, the record must start afresh and return just this
    // one entry.
    record.Add(TypeAudio::SoundLose);
    EXPECT_EQ(record.Take(), std::vector{TypeAudio::SoundLose});
}

TEST(TypeAudio, NamesFollowTheNumbers) {
    // The names checked are spread from the first number to the last, so a name missing or out of
    // place in between would shift the later ones and show up here.
    EXPECT_EQ(TypeAudioName(TypeAudio::SoundBG), "SoundBG");
    EXPECT_EQ(TypeAudioName(TypeAudio::SoundFinishVideo), "SoundFinishVideo");
    EXPECT_EQ(TypeAudioName(TypeAudio::SounCollect1), "SounCollect1");
    EXPECT_EQ(TypeAudioName(TypeAudio::SounReady), "SounReady");
    EXPECT_EQ(TypeAudioName(TypeAudio::SounCollect4), "SounCollect4");
    EXPECT_EQ(TypeAudioName(TypeAudio::SoundPerfect), "SoundPerfect");
    // SoundPerfect must keep the highest number. A sound added after it needs a larger
    // kTypeAudioCount, and this check then has to name the new last one.
    EXPECT_EQ(static_cast<int>(TypeAudio::SoundPerfect), kTypeAudioCount - 1);
}

}  // namespace
}  // namespace tessera
