// Creation step of the board-side registry.
#include "flow/main_obj_control.hpp"

#include "board/effect_ctr.hpp"
#include "board/grid.hpp"
#include "board/score_ctr.hpp"
#include "pieces/next_viewer_control.hpp"

namespace tessera {

void MainObjControl::Awake() {
    main = this;
    Time::targetFrameRate = 60;
    Time::timeScale = 1;
}

void MainObjControl::Preload() {
    grid->Preload();
    nextViewerCtr->Preload();
    effectCtr->Preload();
    // A tutorial, once the game has one, is prepared here, between the bursts and the scores.
    scoreCtr->Preload();
}

}  // namespace tessera
