#include "leaderboard/score_format.hpp"

namespace tessera {

std::string ScoreFormat(int64_t value) {
    // Through the unsigned magnitude, so that the most negative number has one too.
    const bool negative = value < 0;
    uint64_t magnitude = negative ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    std::string digits;
    int inGroup = 0;
    do {
        if (inGroup == 3) {
            digits.insert(digits.begin(), '.');
            inGroup = 0;
        }
        digits.insert(digits.begin(), char('0' + magnitude % 10));
        magnitude /= 10;
        ++inGroup;
    } while (magnitude > 0);
    return negative ? "-" + digits : digits;
}

}  // namespace tessera
