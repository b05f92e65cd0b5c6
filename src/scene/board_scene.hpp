// The board side of the scene and the score display: the objects, templates and scene values of
// the palette, the bursts, the block pool, the board and the floating and shown scores.
#pragma once

#include "game/main_canvas.hpp"
#include "game/main_obj_control.hpp"
#include "pieces/pattem_table_obj.hpp"
#include "platform/engine.hpp"
#include "platform/render/art/game_art.hpp"
#include "scene/scene_values.hpp"

namespace tessera::scene {

/// Makes the palette, the bursts (with their floors), the block pool, the board and the floating
/// scores under the registry's object and stores them in the registry.
void BuildBoardSide(Scene& scene, MainObjControl& registry, const SceneValues& values, const PattemTableObj& catalogue,
                    const engine::art::GameArt& art);
/// Makes the score display on the canvas and stores it in the canvas registry.
void BuildScoreDisplay(Scene& scene, MainCanvas& canvas, const SceneValues& values);

}  // namespace tessera::scene
