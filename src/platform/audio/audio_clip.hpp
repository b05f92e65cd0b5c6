// A sound to play: PCM in memory, handed to the mixer on first play. The game's own sounds come
// from a worker thread while the game starts — read from the copy kept on disk by an earlier run,
// or synthesised and then kept there; a clip asked for its samples before they are in place waits
// for them, so a sound played that early is late, never lost.
#pragma once

#include <future>
#include <memory>
#include <string>

#include "pcm.hpp"

namespace engine {

class AudioClip {
public:
    AudioClip() = default;
    // The view points into the clip's own samples: a copy would point into the original's.
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    std::string name;

    /// The samples; waits for them while the worker is still at them.
    PcmView pcm() const;
    /// Seconds (waits as `pcm` does).
    double length() const { return pcm().seconds(); }
    /// Whether the samples are in place, without waiting.
    bool ready() const;

    static std::shared_ptr<AudioClip> Create(std::string name, PcmBuffer pcm);
    /// The game's synthesised sound `id` (0–20), shared for the whole run; the first call starts
    /// the worker that puts all of them in place.
    static std::shared_ptr<AudioClip> SoundEffect(int id);
    /// Starts putting the sound effects in place now, so that they are ready by the time the game
    /// needs them; later calls do nothing.
    static void PrepareSoundEffects();

    /// The mixer's handle, made on first play (owned here, freed with the clip before the samples
    /// it may point into).
    std::shared_ptr<void> native;

private:
    friend struct SoundEffectBank;
    // The samples: `owned_`, or a mapped file that outlives every clip.
    PcmBuffer owned_;
    PcmView view_;
    // Valid while the samples are put in place elsewhere; they may be read once it is ready.
    std::shared_future<void> made_;
};

}  // namespace engine
