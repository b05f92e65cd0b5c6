// Builds the first-run tutorial and its guiding finger.
#pragma once

#include "game/main_obj_control.hpp"
#include "platform/render/art/game_art.hpp"
#include "scene/scene_values.hpp"

namespace tessera::scene {

void BuildTutorial(Scene& scene, MainObjControl& board, const SceneValues& values, const engine::art::GameArt& art);

}  // namespace tessera::scene
