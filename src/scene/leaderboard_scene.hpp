// Builds the leaderboard screen over the game-over panel and wires it into the registry.
#pragma once

#include "game/main_canvas.hpp"
#include "platform/render/art/game_art.hpp"
#include "scene/scene_values.hpp"

namespace tessera::scene {

/// Leaves the screen to `canvas.buildLeaderboard`, which builds it under the canvas, last, when
/// first asked for (`MainCanvas::Leaderboard`): the game-over panel's button, or the dump.
void BuildLeaderboard(Scene& scene, MainCanvas& canvas, const SceneValues& values, const engine::art::GameArt& art);
/// Whether the screen is shown (the dump's `panels.leaderboard`); one not built yet is not.
bool LeaderboardShown();
/// Registers the dump's `ownEntry` (the own row's position, name and score as the screen shows them)
/// and `leaderboardTabs` (the today, this-week and all-time labels, in the device's language); they
/// build the screen if it is not built yet.
void RegisterLeaderboardDumpFields();

}  // namespace tessera::scene
