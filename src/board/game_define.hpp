// Process-wide constants of play: drawing orders, tray opacities and the score table.
#pragma once

namespace tessera {

struct GameDefine {
    /// Drawing order of a dragged piece's blocks.
    static constexpr int selectingLayer = 5;
    /// Drawing order given back when the drag ends.
    static constexpr int freeLayer = 0;
    /// Opacity of a tray piece that fits nowhere.
    static constexpr float pattemDarkAlpha = 0.38f;
    /// Opacity of a tray piece that fits, and of every block taken from the pool.
    static constexpr float pattemLightAlpha = 1.0f;

    /// Points for `numberLine` lines cleared by one move: 0, 10, 30, 60, 100, 150, 250, 500 for
    /// 0 to 7 lines; 1000 for 8 or more, and for any negative count.
    static int GetScore(int numberLine);
};

}  // namespace tessera
