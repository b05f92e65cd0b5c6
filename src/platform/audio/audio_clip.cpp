// The sound effects are put in place in order by one worker thread, each clip released to the
// game as soon as its own samples are there. A run after the first maps the copy an earlier run
// kept; a run that synthesised them keeps them for the next. The worker is joined at exit,
// before the clips go.
#include "audio_clip.hpp"

#include <array>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/core/application.hpp"
#include "platform/core/startup_log.hpp"
#include "sound_file.hpp"
#include "sound_set.hpp"

namespace engine {

struct SoundEffectBank {
    std::array<std::shared_ptr<AudioClip>, kSoundEffectCount> clips;
    std::array<std::promise<void>, kSoundEffectCount> made;
    // The mapped file the clips' samples lie in, when an earlier run kept them.
    std::unique_ptr<SoundFile> kept;
    std::thread worker;

    SoundEffectBank() {
        for (int id = 0; id < kSoundEffectCount; ++id) {
            auto clip = std::make_shared<AudioClip>();
            clip->name = SoundEffectName(id);
            clip->made_ = made[size_t(id)].get_future().share();
            clips[size_t(id)] = std::move(clip);
        }
        StartupLog::WorkerStarted("sounds");
        worker = std::thread([this] { PutInPlace(); });
    }
    ~SoundEffectBank() { worker.join(); }
    SoundEffectBank(const SoundEffectBank&) = delete;
    SoundEffectBank& operator=(const SoundEffectBank&) = delete;

    // The only writer of each clip's samples, each written before its promise is kept.
    void PutInPlace() {
        const auto started = std::chrono::steady_clock::now();
        const std::string path = SoundFile::DefaultPath(std::to_string(kSoundSetVersion) + "-" + Application::version);
        kept = SoundFile::Open(path, kSoundEffectCount);
        if (kept) {
            for (int id = 0; id < kSoundEffectCount; ++id) {
                clips[size_t(id)]->view_ = (*kept)[size_t(id)];
                made[size_t(id)].set_value();
            }
        } else {
            std::vector<PcmView> sounds;
            for (int id = 0; id < kSoundEffectCount; ++id) {
                AudioClip& clip = *clips[size_t(id)];
                clip.owned_ = SynthesizeSoundEffect(id);
                clip.view_ = clip.owned_;
                sounds.push_back(clip.view_);
                made[size_t(id)].set_value();
            }
            // A cache that cannot be written costs the next start the synthesis again, nothing more.
            SoundFile::Write(path, sounds);
        }
        StartupLog::WorkerFinished(
            "sounds", std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count(),
            kept ? "kept from an earlier run" : "synthesised and kept");
    }

    static SoundEffectBank& Shared() {
        static SoundEffectBank bank;
        return bank;
    }
};

PcmView AudioClip::pcm() const {
    if (made_.valid()) made_.wait();
    return view_;
}

bool AudioClip::ready() const {
    return !made_.valid() || made_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, PcmBuffer pcm) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->owned_ = std::move(pcm);
    clip->view_ = clip->owned_;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::SoundEffect(int id) {
    if (id < 0 || id >= kSoundEffectCount) return nullptr;
    return SoundEffectBank::Shared().clips[size_t(id)];
}

void AudioClip::PrepareSoundEffects() { SoundEffectBank::Shared(); }

}  // namespace engine
