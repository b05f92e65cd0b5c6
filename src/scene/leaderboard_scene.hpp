// Builds the leaderboard screen over the game-over panel and wires it into the registry.
#pragma once

#include "game/main_canvas.hpp"
#include "platform/render/art/game_art.hpp"
#include "scene/scene_values.hpp"

namespace tessera::scene {

/// Builds the screen under the canvas `canvas`, hidden, and fills its `lb`.
void BuildLeaderboard(Scene& scene, MainCanvas& canvas, const SceneValues& values, const engine::art::GameArt& art);
/// Whether the screen is shown (the dump's `panels.leaderboard`).
bool LeaderboardShown();
/// Registers the dump's `ownEntry` (the own row's position, name and score as the screen shows them)
/// and `leaderboardTabs` (the today, this-week and all-time labels, in the device's language).
void RegisterLeaderboardDumpFields();

}  // namespace tessera::scene
