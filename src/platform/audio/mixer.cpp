// SDL2_mixer at 44100 Hz, 16-bit stereo, the format the sounds are made in, so chunks play the
// clips' own samples without a copy. Channels are handed out for good and reused after their
// source goes.
#include "mixer.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cmath>
#include <vector>

#include "audio_clip.hpp"
#include "platform/core/application.hpp"
#include "platform/core/log.hpp"
#include "wav.hpp"

namespace engine {
namespace {

bool tried = false;
bool open = false;
std::vector<bool> used;

bool DeviceTakes(const PcmView& pcm) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    return Mix_QuerySpec(&rate, &format, &channels) != 0 && rate == pcm.sampleRate && channels == pcm.channels &&
           format == AUDIO_S16SYS;
}

bool Open() {
    if (tried) return open;
    tried = true;
    if (Mixer::disabled || Application::isHeadless) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("audio: no audio system (", SDL_GetError(), "); sound is off");
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Info("audio: no audio device (", Mix_GetError(), "); sound is off");
        return false;
    }
    open = true;
    return true;
}

// In the device's own format the chunk plays the clip's samples where they lie; a device that
// took another rate or layout gets a converted copy.
Mix_Chunk* ChunkOf(AudioClip& clip) {
    if (!clip.native) {
        const PcmView pcm = clip.pcm();
        Mix_Chunk* chunk = nullptr;
        if (DeviceTakes(pcm)) {
            // The mixer only reads the samples, which may lie in a read-only mapping.
            auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(pcm.samples.data()));
            chunk = Mix_QuickLoad_RAW(bytes, Uint32(pcm.samples.size_bytes()));
        } else {
            const std::vector<uint8_t> wav = EncodeWav(pcm.Copy());
            chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
        }
        if (!chunk) {
            Log::Warn("audio: cannot load ", clip.name, ": ", Mix_GetError());
            return nullptr;
        }
        clip.native = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    }
    return static_cast<Mix_Chunk*>(clip.native.get());
}

int Volume(float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

bool Mixer::available() { return Open(); }

int Mixer::AcquireChannel() {
    if (!Open()) return -1;
    for (size_t i = 0; i < used.size(); ++i)
        if (!used[i]) {
            used[i] = true;
            return int(i);
        }
    used.push_back(true);
    Mix_AllocateChannels(int(used.size()));
    return int(used.size()) - 1;
}

void Mixer::ReleaseChannel(int channel) {
    if (!open || channel < 0 || size_t(channel) >= used.size()) return;
    Mix_HaltChannel(channel);
    used[size_t(channel)] = false;
}

void Mixer::Play(int channel, AudioClip& clip, bool loop, float volume) {
    if (!open || channel < 0) return;
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return;
    Mix_Volume(channel, Volume(volume));
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void Mixer::Stop(int channel) {
    if (open && channel >= 0) Mix_HaltChannel(channel);
}

void Mixer::SetVolume(int channel, float volume) {
    if (open && channel >= 0) Mix_Volume(channel, Volume(volume));
}

bool Mixer::Playing(int channel) { return open && channel >= 0 && Mix_Playing(channel) != 0; }

}  // namespace engine
