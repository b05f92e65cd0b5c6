// Scene objects of the tray, its slots and touch areas, the drag controller, the landing shadow and the hint.
#include "scene/tray_scene.hpp"

namespace tessera::scene {

void BuildTraySide(Scene&, MainObjControl&, MainCanvas&, const SceneValues&, const engine::art::GameArt&) {}

void RegisterTrayDumpFields() {}

}  // namespace tessera::scene
