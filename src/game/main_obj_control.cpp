// Creation step of the board-side registry and the board side's preparation at start-up.
#include "game/main_obj_control.hpp"

#include "game/game_start_steps.hpp"

namespace tessera {

void MainObjControl::Awake() {
    Time::targetFrameRate = 60;
    Time::timeScale = 1;
    // The board's own tests build the registry without a layout.
    if (screenCtr && startSteps) startSteps->FitToScreen(*this);
    main = this;
}

// The registry is made before every sprite that fits the camera, so they hear of the new size
// after the camera has been fitted to it.
void MainObjControl::OnScreenResize() {
    if (screenCtr && startSteps) startSteps->FitToScreen(*this);
}

void MainObjControl::Preload() {
    if (startSteps) startSteps->PreloadBoardSide(*this);
}

}  // namespace tessera
