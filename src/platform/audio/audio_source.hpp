// A sound player on a scene object: one mixer channel of its own, a clip, a volume and a loop
// flag. Play restarts the clip; Stop ends it. Without an audio device the source keeps the same
// state silently: it reports playing for the clip's length (or until stopped, when looping).
#pragma once

#include <memory>

#include "audio_clip.hpp"
#include "platform/core/component.hpp"

namespace engine {

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    /// 0–1; a change is heard from the next frame on (and at once through Play).
    float volume = 1;
    bool loop = false;
    /// Start playing when the object first becomes active.
    bool playOnAwake = false;

    /// Plays the clip from its start (restarting it if it plays).
    void Play();
    void Stop();
    bool isPlaying() const;

    ~AudioSource() override;
    void Awake() override;
    void Update() override;
    /// Its Update only hands the volume to the mixer: nothing is drawn.
    bool Animating() const override { return false; }
    void OnDisable() override { Stop(); }

private:
    int channel_ = -1;
    bool playing_ = false;
    double startedAt_ = 0;  // real seconds
    float appliedVolume_ = -1;
};

}  // namespace engine
