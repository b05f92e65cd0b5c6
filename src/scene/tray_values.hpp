// Scene values of the tray, the dragged piece, its shadow and the hint.
#pragma once

#include "platform/engine.hpp"

namespace tessera::scene {

struct TrayValues {};

}  // namespace tessera::scene
