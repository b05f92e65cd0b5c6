// Builds the tray, its slots and touch areas, the drag controller, the landing shadow and the hint.
#pragma once

#include <optional>

#include "game/main_canvas.hpp"
#include "game/main_obj_control.hpp"
#include "platform/render/art/game_art.hpp"
#include "scene/scene_values.hpp"

namespace tessera {
class AutoPlay;
}

namespace tessera::scene {

void BuildTraySide(Scene& scene, MainObjControl& board, MainCanvas& canvas, const SceneValues& values,
                   const engine::art::GameArt& art);
/// Before the first frame: switches self-play on when `switchOn` (the launch's --autoplay; the
/// scene value may have it on already) and, when `timeScale` is given (--timescale), makes it the
/// speed self-play runs the game at instead of the scene value. Returns self-play.
AutoPlay* LaunchSelfPlay(Scene& scene, bool switchOn, std::optional<float> timeScale);
/// Registers this part's fields of the headless state dump.
void RegisterTrayDumpFields();

}  // namespace tessera::scene
