// The game's sound effects, synthesised at start-up. Sounds are numbered as the game numbers its
// sound identifiers (0 the background loop, 1 the score tick, 2 the click, 3 losing, 4 a piece
// put down, 11–13 and 15–16 the five line-clear chimes, 17 the new best, …).
#pragma once

#include "pcm.hpp"

namespace engine {

/// Number of sound effects; identifiers run from 0 to kSoundEffectCount − 1.
constexpr int kSoundEffectCount = 21;
/// Grows with every change to a sound or to the synthesiser: the sounds kept on disk between runs
/// are named by it (and by the game's version), so a changed sound is never played from there.
constexpr int kSoundSetVersion = 1;

/// The sound of identifier `id`, 44100 Hz 16-bit stereo; empty for an unknown identifier.
PcmBuffer SynthesizeSoundEffect(int id);
/// A short file-friendly name ("score-tick", "collect-3", …), or "unknown".
const char* SoundEffectName(int id);
/// Whether the sound is made to loop without a seam (the background and the score tick).
bool SoundEffectLoops(int id);

}  // namespace engine
