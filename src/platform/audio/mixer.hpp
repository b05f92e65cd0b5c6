// The audio device behind the audio sources: SDL2_mixer channels, one per source. The device is
// opened on first use; when there is none (headless runs, CI, a machine without sound) every
// call is a silent no-op and `available` is false.
#pragma once

namespace engine {

class AudioClip;

struct Mixer {
    /// Opens the device if that has not been tried yet; whether sound can be heard.
    static bool available();
    /// A channel of its own for a new source (−1 without a device).
    static int AcquireChannel();
    static void ReleaseChannel(int channel);
    /// Plays `clip` from its start on `channel`, once or looping, at `volume` (0–1).
    static void Play(int channel, AudioClip& clip, bool loop, float volume);
    static void Stop(int channel);
    static void SetVolume(int channel, float volume);
    static bool Playing(int channel);
    /// Never open a device (set before the first sound; the headless runner sets it).
    static inline bool disabled = false;
};

}  // namespace engine
