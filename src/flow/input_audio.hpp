// One configured sound of the audio player: which identifier, which clip, how loud.
#pragma once

#include <memory>

#include "game/type_audio.hpp"
#include "platform/audio/audio_clip.hpp"

namespace tessera {

struct InputAudio {
    TypeAudio type = TypeAudio::SoundBG;
    std::shared_ptr<engine::AudioClip> audioClip;
    /// The sound's normal volume, 0 to 1; the sound switch restores it.
    float vollume = 1;
};

}  // namespace tessera
