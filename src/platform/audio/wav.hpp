// RIFF WAVE files for PCM buffers: how the synthesised sounds are handed to the mixer and
// exported for listening.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pcm.hpp"

namespace engine {

/// The bytes of a 16-bit PCM WAVE file holding `pcm`.
std::vector<uint8_t> EncodeWav(const PcmBuffer& pcm);
/// Writes `pcm` to `path`; false with `error` when the file cannot be written.
bool WriteWav(const PcmBuffer& pcm, const std::string& path, std::string& error);

}  // namespace engine
