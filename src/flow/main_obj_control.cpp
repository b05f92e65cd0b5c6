// Creation step of the board-side registry.
#include "flow/main_obj_control.hpp"

namespace tessera {

void MainObjControl::Awake() {
    main = this;
    Time::targetFrameRate = 60;
    Time::timeScale = 1;
}

}  // namespace tessera
