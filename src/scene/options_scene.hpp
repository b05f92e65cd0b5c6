// Scene objects of the options card and its gear, and of the keyboard's play and focus ring.
#pragma once

#include "game/main_canvas.hpp"
#include "platform/engine.hpp"
#include "platform/render/art/game_art.hpp"
#include "scene/scene_values.hpp"

namespace tessera::scene {

/// The options card over the pause panel, the gear that opens it, the symbols shown as stored,
/// the keyboard's play and the focus ring.
void BuildOptions(Scene& scene, MainCanvas& canvas, const SceneValues& values, const engine::art::GameArt& art);
/// The dump's "options" and "focus" fields.
void RegisterOptionsDumpFields();

}  // namespace tessera::scene
