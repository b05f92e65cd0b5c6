// Builds the pause button and panel, the game-over panel, the exit panel and the back key, hands
// the two panels to the canvas for the start of every game, and adds their state dump fields.
#pragma once

#include "game/main_canvas.hpp"
#include "platform/render/art/game_art.hpp"
#include "scene/scene_values.hpp"

namespace tessera::scene {

/// Builds the panels under the canvas `canvas` and fills its `lostScript`, `pauseScript` and
/// `gamePanels`.
void BuildGamePanels(Scene& scene, MainCanvas& canvas, const SceneValues& values, const engine::art::GameArt& art);
/// The dump's "panels" field with the pause and game-over panels' state; registered after the
/// tray's, which it replaces.
void RegisterGamePanelsDumpFields();

}  // namespace tessera::scene
