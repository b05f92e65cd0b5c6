// The script's drag lookups on the registry's tray and drag controller.
#include "pieces/tray_script_drag.hpp"

#include <cmath>

#include "game/main_obj_control.hpp"
#include "pieces/next_viewer.hpp"
#include "pieces/next_viewer_control.hpp"
#include "pieces/plane_view.hpp"

namespace tessera {

TrayScriptDrag::~TrayScriptDrag() {
    // Clears the registration only while it still points here: if a second instance has run Awake
    // since, it has replaced this one, and destroying the older must not unregister the newer.
    if (registered == this) registered = nullptr;
}

void TrayScriptDrag::Awake() { registered = this; }

std::optional<Vector2> TrayScriptDrag::PressPoint(int slot, std::string& error) {
    const NextViewer* view = MainObjControl::Instant()->nextViewerCtr->listView[static_cast<size_t>(slot)];
    if (view->state == NextViewer::State::Null) {
        error = "tray slot " + std::to_string(slot) + " is empty";
        return std::nullopt;
    }
    return view->Position();
}

int TrayScriptDrag::GrowFrames() {
    // Rounds up so that a partly used frame counts whole: with the default duration of 0.12 s,
    // 0.12 * 60 = 7.2 becomes 8, and the extra frame makes 9.
    return static_cast<int>(std::ceil(MainObjControl::Instant()->planeViewCrt->duration * 60.0f)) + 1;
}

Vector2 TrayScriptDrag::PointerFor(int row, int col) {
    return MainObjControl::Instant()->planeViewCrt->PointerFor(row, col);
}

}  // namespace tessera
