// The game's one audio player: a source per sound identifier, played and stopped by identifier,
// and the player's sound switch, which mutes every sound but the background and restores each
// one's own volume. Reached through `MainAudio::Main()`.
#pragma once

#include <map>
#include <vector>

#include "flow/input_audio.hpp"
#include "flow/main_audio_record.hpp"
#include "game/type_audio.hpp"
#include "platform/engine.hpp"

namespace tessera {

/// Whether the background sound plays.
struct MainAudioSettings {
    /// Background sound enabled (scene value; nothing changes it).
    bool isSoundBgOn = true;
};

class MainAudio : public Component, public MainAudioSettings {
public:
    /// The configured sounds, each identifier at most once (scene value).
    std::vector<InputAudio> listInputAudio;
    /// One source per configured sound, made at creation.
    std::map<TypeAudio, AudioSource*> audioDict;
    /// Each configured sound's normal volume, 0 to 1.
    std::map<TypeAudio, float> vollumeData;
    /// Sound effects enabled; the stored switch is applied through SoundOn/SoundOff at start-up.
    bool isSoundOn = true;

    /// The player, stored at creation.
    static MainAudio* Main() { return main; }
    static inline MainAudio* main = nullptr;

    ~MainAudio() override;
    /// Makes the sources, lets the score tick loop and stores itself.
    void Awake() override;

    /// Restarts the sound from its beginning, if its switch is on (`isSoundBgOn` for the
    /// background, `isSoundOn` for every other sound).
    void PlaySound(TypeAudio type);
    /// Stops the sound at once, whatever the switches.
    void StopSound(TypeAudio type);
    /// Sound on: every sound but the background gets its configured volume back.
    void SoundOn();
    /// Sound off: every sound but the background goes silent at once, even mid-play.
    void SoundOff();

    /// Adds one source per configured sound to this object, with the sound's clip and volume.
    void AddComponienAudioSources();
    /// The score tick loops for as long as the game-over panel counts.
    void SetBGMusic();

    /// The sounds started since the previous call, oldest first (for the state dump).
    std::vector<TypeAudio> TakePlayed() { return played_.Take(); }

private:
    AudioSource* Source(TypeAudio type) const;
    void SetEffectVolumes(bool on);

    MainAudioRecord played_;
};

}  // namespace tessera
