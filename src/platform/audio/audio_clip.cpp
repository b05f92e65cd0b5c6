// The sound effects are synthesised on first request and kept for the whole run.
#include "audio_clip.hpp"

#include <array>

#include "sound_set.hpp"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, PcmBuffer pcm) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->pcm = std::move(pcm);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::SoundEffect(int id) {
    static std::array<std::shared_ptr<AudioClip>, kSoundEffectCount> made;
    if (id < 0 || id >= kSoundEffectCount) return nullptr;
    auto& clip = made[size_t(id)];
    if (!clip) clip = Create(SoundEffectName(id), SynthesizeSoundEffect(id));
    return clip;
}

}  // namespace engine
