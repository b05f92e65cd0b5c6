// Creation of the sources, playing by identifier and the sound switch.
#include "flow/main_audio.hpp"

#include <cassert>

namespace tessera {

MainAudio::~MainAudio() {
    if (main == this) main = nullptr;
}

void MainAudio::Awake() {
    AddComponienAudioSources();
    SetBGMusic();
    main = this;
}

void MainAudio::AddComponienAudioSources() {
    for (const InputAudio& entry : listInputAudio) {
        assert(!audioDict.count(entry.type) && "a sound identifier is configured twice");
        auto* source = gameObject->AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->clip = entry.audioClip;
        source->volume = entry.vollume;
        vollumeData[entry.type] = entry.vollume;
        audioDict[entry.type] = source;
    }
}

void MainAudio::SetBGMusic() {
    if (AudioSource* score = Source(TypeAudio::SoundScore)) score->loop = true;
}

void MainAudio::PlaySound(TypeAudio type) {
    const bool allowed = type == TypeAudio::SoundBG ? isSoundBgOn : isSoundOn;
    if (!allowed) return;
    AudioSource* source = Source(type);
    if (!source) return;
    source->Play();
    played_.Add(type);
}

void MainAudio::StopSound(TypeAudio type) {
    if (AudioSource* source = Source(type)) source->Stop();
}

void MainAudio::SoundOn() {
    isSoundOn = true;
    SetEffectVolumes(true);
}

void MainAudio::SoundOff() {
    isSoundOn = false;
    SetEffectVolumes(false);
}

void MainAudio::SetEffectVolumes(bool on) {
    for (auto& [type, source] : audioDict)
        if (type != TypeAudio::SoundBG) source->volume = on ? vollumeData.at(type) : 0.0f;
}

// An identifier without a configured sound is a scene fault: caught in debug builds, and a
// release build stays quiet rather than stopping the game over a sound.
AudioSource* MainAudio::Source(TypeAudio type) const {
    auto it = audioDict.find(type);
    assert(it != audioDict.end() && "this sound identifier has no configured sound");
    return it == audioDict.end() ? nullptr : it->second;
}

}  // namespace tessera
