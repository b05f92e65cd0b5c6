// A sound to play: PCM in memory, handed to the mixer on first play.
#pragma once

#include <memory>
#include <string>

#include "pcm.hpp"

namespace engine {

class AudioClip {
public:
    std::string name;
    PcmBuffer pcm;

    /// Seconds.
    double length() const { return pcm.seconds(); }

    static std::shared_ptr<AudioClip> Create(std::string name, PcmBuffer pcm);
    /// The game's synthesised sound `id` (0–20), made once and shared.
    static std::shared_ptr<AudioClip> SoundEffect(int id);

    /// The mixer's copy, made on first play (owned here, freed with the clip).
    std::shared_ptr<void> native;
};

}  // namespace engine
