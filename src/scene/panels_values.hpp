// Scene values of the panels, buttons, fades, animators and the background.
#pragma once

#include "platform/engine.hpp"

namespace tessera::scene {

struct PanelsValues {};

}  // namespace tessera::scene
