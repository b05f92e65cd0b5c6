// Scene objects of the panels, buttons, fades, animators and the background.
#include "scene/panels_scene.hpp"

namespace tessera::scene {

void BuildPanels(Scene&, MainObjControl&, MainCanvas&, const SceneValues&, const engine::art::GameArt&) {}

void RegisterPanelsDumpFields() {}

}  // namespace tessera::scene
