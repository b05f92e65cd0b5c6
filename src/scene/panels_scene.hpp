// Builds the panels, buttons, fades, animators and the background.
#pragma once

#include <memory>
#include <string>

#include "game/main_canvas.hpp"
#include "game/main_obj_control.hpp"
#include "platform/render/art/game_art.hpp"
#include "scene/scene_values.hpp"

namespace tessera {
class OnClickCanvasButton;
}

namespace tessera::scene {

void BuildPanels(Scene& scene, MainObjControl& board, MainCanvas& canvas, const SceneValues& values,
                 const engine::art::GameArt& art);
/// Registers this part's fields of the headless state dump.
void RegisterPanelsDumpFields();

/// A UI button named `name` under `parent`: an image of `sprite`, `size` canvas units, placed at
/// `anchoredPosition` from the parent's centre, with the press feedback. Its actions go in the
/// returned component's `onClick`; the headless script's `click NAME` reaches it by `name`.
OnClickCanvasButton* BuildCanvasButton(Scene& scene, Transform* parent, const std::string& name,
                                       std::shared_ptr<Sprite> sprite, Vector2 anchoredPosition, Vector2 size);

}  // namespace tessera::scene
