// The engine layer's public face for game code: include this, and the game's namespace sees the
// engine's types by their plain names.
#pragma once

#include "platform/audio/audio_source.hpp"
#include "platform/core/application.hpp"
#include "platform/core/collider.hpp"
#include "platform/core/component.hpp"
#include "platform/core/curve.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/input.hpp"
#include "platform/core/json.hpp"
#include "platform/core/log.hpp"
#include "platform/core/math.hpp"
#include "platform/core/prefs.hpp"
#include "platform/core/random.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/screen.hpp"
#include "platform/core/time.hpp"
#include "platform/core/transform.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/render/ui/button.hpp"
#include "platform/render/ui/canvas.hpp"
#include "platform/render/ui/graphic.hpp"
#include "platform/render/ui/input_field.hpp"
#include "platform/render/ui/layout_group.hpp"
#include "platform/render/ui/rect_mask.hpp"
#include "platform/render/ui/rect_transform.hpp"
#include "platform/render/ui/scroll_rect.hpp"

namespace tessera {
using namespace engine;
}
