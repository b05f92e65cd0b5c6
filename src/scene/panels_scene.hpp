// Builds the panels, buttons, fades, animators and the background.
#pragma once

#include "flow/main_canvas.hpp"
#include "flow/main_obj_control.hpp"
#include "platform/render/art/game_art.hpp"
#include "scene/scene_values.hpp"

namespace tessera::scene {

void BuildPanels(Scene& scene, MainObjControl& board, MainCanvas& canvas, const SceneValues& values,
              const engine::art::GameArt& art);
/// Registers this part's fields of the headless state dump.
void RegisterPanelsDumpFields();

}  // namespace tessera::scene
