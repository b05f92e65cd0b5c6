// A source's channel is taken when the source wakes and given back when it goes.
#include "audio_source.hpp"

#include "mixer.hpp"
#include "platform/core/time.hpp"

namespace engine {

// Asks the mixer whether a sound still plays when there is a device and a channel, and otherwise
// works it out from the time Play recorded, so Awake, which takes the channel, must run before
// Play for anything to be heard.
AudioSource::~AudioSource() { Mixer::ReleaseChannel(channel_); }

void AudioSource::Awake() {
    channel_ = Mixer::AcquireChannel();
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    if (!clip) return;
    playing_ = true;
    startedAt_ = Time::PreciseRealtime();
    appliedVolume_ = volume;
    Mixer::Play(channel_, *clip, loop, volume);
}

void AudioSource::Stop() {
    playing_ = false;
    Mixer::Stop(channel_);
}

bool AudioSource::isPlaying() const {
    if (!playing_ || !clip) return false;
    if (Mixer::available() && channel_ >= 0) return Mixer::Playing(channel_);
    // Started at 10.0 s, a 2.5 s clip that does not loop reports playing until 12.5 s.
    return loop || Time::PreciseRealtime() - startedAt_ < clip->length();
}

void AudioSource::Update() {
    if (volume != appliedVolume_) {
        appliedVolume_ = volume;
        Mixer::SetVolume(channel_, volume);
    }
}

}  // namespace engine
