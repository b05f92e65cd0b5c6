// A sound to play: PCM in memory, handed to the mixer on first play. The game's own sounds are
// synthesised on a worker thread while the game starts; a clip asked for its samples before they
// are made waits for them, so a sound played that early is late, never lost.
#pragma once

#include <future>
#include <memory>
#include <string>

#include "pcm.hpp"

namespace engine {

class AudioClip {
public:
    std::string name;

    /// The samples; waits for them while the worker still makes them.
    const PcmBuffer& pcm() const;
    /// Seconds (waits as `pcm` does).
    double length() const { return pcm().seconds(); }
    /// Whether the samples are there, without waiting.
    bool ready() const;

    static std::shared_ptr<AudioClip> Create(std::string name, PcmBuffer pcm);
    /// The game's synthesised sound `id` (0–20), shared for the whole run; the first call starts
    /// the worker that makes all of them.
    static std::shared_ptr<AudioClip> SoundEffect(int id);
    /// Starts making the sound effects now, so that they are ready by the time the game needs
    /// them; later calls do nothing.
    static void PrepareSoundEffects();

    /// The mixer's handle, made on first play (owned here, freed with the clip before the samples
    /// it may point into).
    std::shared_ptr<void> native;

private:
    friend struct SoundEffectBank;
    PcmBuffer pcm_;
    // Valid while the samples are made elsewhere; they may be read once it is ready.
    std::shared_future<void> made_;
};

}  // namespace engine
