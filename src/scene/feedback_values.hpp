// Scene values of the sounds, the graying at game over and the screen layout.
#pragma once

#include "platform/engine.hpp"

namespace tessera::scene {

struct FeedbackValues {};

}  // namespace tessera::scene
