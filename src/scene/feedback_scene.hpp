// Builds the audio player and its sources, the graying switch and the screen layout.
#pragma once

#include "game/main_canvas.hpp"
#include "game/main_obj_control.hpp"
#include "platform/render/art/game_art.hpp"
#include "scene/scene_values.hpp"

namespace tessera::scene {

void BuildFeedback(Scene& scene, MainObjControl& board, MainCanvas& canvas, const SceneValues& values,
                   const engine::art::GameArt& art);
/// Registers this part's fields of the headless state dump.
void RegisterFeedbackDumpFields();

}  // namespace tessera::scene
