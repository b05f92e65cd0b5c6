// Scene objects of the audio player and its sources, the graying switch and the screen layout.
#include "scene/feedback_scene.hpp"

namespace tessera::scene {

void BuildFeedback(Scene&, MainObjControl&, MainCanvas&, const SceneValues&, const engine::art::GameArt&) {}

void RegisterFeedbackDumpFields() {}

}  // namespace tessera::scene
