// Creation step of the board-side registry.
#include "flow/main_obj_control.hpp"

#include "board/grid.hpp"
#include "flow/screen_ctr.hpp"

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

}  // namespace tessera
