// Measurements of a PCM buffer.
#include "pcm.hpp"

#include <cstdlib>

namespace engine {

double PcmBuffer::Peak() const {
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
    return peak / 32768.0;
}

}  // namespace engine
