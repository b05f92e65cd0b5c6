// Creation step of the board-side registry and the board side's preparation at start-up.
#include "game/main_obj_control.hpp"

#include "board/effect_ctr.hpp"
#include "board/grid.hpp"
#include "board/score_ctr.hpp"
#include "flow/screen_ctr.hpp"
#include "flow/tutorial.hpp"
#include "pieces/next_viewer_control.hpp"

namespace tessera {

void MainObjControl::Awake() {
    Time::targetFrameRate = 60;
    Time::timeScale = 1;
    // The board's own tests build the registry without a layout.
    if (screenCtr) {
        screenCtr->myR = grid->numberRow;
        screenCtr->myC = grid->numberCol;
        screenCtr->FixMultiScreen();
        screenCtr->ScaleToFitBg();
    }
    main = this;
}

// The registry is made before every sprite that fits the camera, so they hear of the new size
// after the camera has been fitted to it.
void MainObjControl::OnScreenResize() {
    if (!screenCtr) return;
    screenCtr->FixMultiScreen();
    screenCtr->ScaleToFitBg();
}

void MainObjControl::Preload() {
    grid->Preload();
    nextViewerCtr->Preload();
    effectCtr->Preload();
    if (tutorial) tutorial->Preload();
    scoreCtr->Preload();
}

}  // namespace tessera
