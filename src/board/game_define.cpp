// The score table: clearing several lines at once is worth much more than one at a time.
#include "board/game_define.hpp"

#include <array>

namespace tessera {

int GameDefine::GetScore(int numberLine) {
    static constexpr std::array<int, 8> kPoints = {0, 10, 30, 60, 100, 150, 250, 500};
    // Compared unsigned, so a negative count lands on the top score like a huge one.
    const auto lines = static_cast<unsigned>(numberLine);
    return lines < kPoints.size() ? kPoints[lines] : 1000;
}

}  // namespace tessera
