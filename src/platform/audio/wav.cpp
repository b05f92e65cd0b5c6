// The canonical 44-byte WAVE header followed by little-endian samples.
#include "wav.hpp"

namespace engine {
namespace {

// Writes the lowest byte first whatever the host's byte order: `v` = 0x0102 with `bytes` = 2
// appends 02, then 01.
void Put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

}  // namespace

std::vector<uint8_t> EncodeWav(const PcmBuffer& pcm) {
    const uint32_t dataBytes = uint32_t(pcm.samples.size() * 2);
    const uint32_t blockAlign = uint32_t(pcm.channels * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and this field: 44 − 8 = 36, plus the samples.
    Put(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put(out, 16, 4);
    Put(out, 1, 2);  // integer PCM
    Put(out, uint32_t(pcm.channels), 2);
    Put(out, uint32_t(pcm.sampleRate), 4);
    // Bytes per second: 44100 Hz stereo gives 44100 × 4 = 176400.
    Put(out, uint32_t(pcm.sampleRate) * blockAlign, 4);
    Put(out, blockAlign, 2);
    Put(out, 16, 2);
    PutTag(out, "data");
    Put(out, dataBytes, 4);
    // The cast keeps the two's complement bits: −2 becomes 0xFFFE, stored as FE FF.
    for (int16_t s : pcm.samples) Put(out, uint16_t(s), 2);
    return out;
}

}  // namespace engine
