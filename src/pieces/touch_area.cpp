// Forwarding a press on a touch area to its slot.
#include "pieces/touch_area.hpp"

#include "game/main_obj_control.hpp"
#include "pieces/next_viewer_control.hpp"

namespace tessera {

void TouchArea::OnMouseDown() {
    NextViewerControl* tray = MainObjControl::Instant()->nextViewerCtr;
    if (!tray || slot < 0 || slot >= static_cast<int>(tray->listView.size())) return;
    if (NextViewer* view = tray->listView[static_cast<size_t>(slot)]) view->OnMouseDown();
}

}  // namespace tessera
