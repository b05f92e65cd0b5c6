// The sound effects are made in order by one worker thread, each clip released to the game as soon
// as its own samples are written. The worker is joined at exit, before the clips go.
#include "audio_clip.hpp"

#include <array>
#include <chrono>
#include <thread>

#include "platform/core/startup_log.hpp"
#include "sound_set.hpp"

namespace engine {

struct SoundEffectBank {
    std::array<std::shared_ptr<AudioClip>, kSoundEffectCount> clips;
    std::array<std::promise<void>, kSoundEffectCount> made;
    std::thread worker;

    SoundEffectBank() {
        for (int id = 0; id < kSoundEffectCount; ++id) {
            auto clip = std::make_shared<AudioClip>();
            clip->name = SoundEffectName(id);
            clip->made_ = made[size_t(id)].get_future().share();
            clips[size_t(id)] = std::move(clip);
        }
        StartupLog::WorkerStarted("sounds");
        worker = std::thread([this] { Make(); });
    }
    ~SoundEffectBank() { worker.join(); }
    SoundEffectBank(const SoundEffectBank&) = delete;
    SoundEffectBank& operator=(const SoundEffectBank&) = delete;

    // The only writer of each clip's samples, each written before its promise is kept.
    void Make() {
        const auto started = std::chrono::steady_clock::now();
        for (int id = 0; id < kSoundEffectCount; ++id) {
            clips[size_t(id)]->pcm_ = SynthesizeSoundEffect(id);
            made[size_t(id)].set_value();
        }
        StartupLog::WorkerFinished(
            "sounds", std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    }

    static SoundEffectBank& Shared() {
        static SoundEffectBank bank;
        return bank;
    }
};

const PcmBuffer& AudioClip::pcm() const {
    if (made_.valid()) made_.wait();
    return pcm_;
}

bool AudioClip::ready() const {
    return !made_.valid() || made_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, PcmBuffer pcm) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->pcm_ = std::move(pcm);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::SoundEffect(int id) {
    if (id < 0 || id >= kSoundEffectCount) return nullptr;
    return SoundEffectBank::Shared().clips[size_t(id)];
}

void AudioClip::PrepareSoundEffects() { SoundEffectBank::Shared(); }

}  // namespace engine
