// RIFF WAVE files for PCM buffers: how the synthesised sounds are handed to the mixer.
#pragma once

#include <cstdint>
#include <vector>

#include "pcm.hpp"

namespace engine {

/// The bytes of a 16-bit PCM WAVE file holding `pcm`.
std::vector<uint8_t> EncodeWav(const PcmBuffer& pcm);

}  // namespace engine
