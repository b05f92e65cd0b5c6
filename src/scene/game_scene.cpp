// The scene's objects and wiring.
#include "scene/game_scene.hpp"

#include "flow/ads_crt.hpp"
#include "flow/camera_script.hpp"
#include "flow/dont_destroy_on_load_obj.hpp"
#include "flow/main_canvas.hpp"
#include "flow/main_obj_control.hpp"
#include "flow/main_state.hpp"
#include "platform/core/state_dump.hpp"
#include "scene/scene_values.hpp"

namespace tessera {

void BuildGameScene(Scene& scene) {
    const auto& values = scene::Values();
    SceneBuild build(scene);

    GameObject* cameraObject = scene.CreateObject("Main Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = values.camera.orthographicSize;
    camera->backgroundColor = values.camera.background;
    cameraObject->transform->localPosition = values.camera.position;
    auto* cameraScript = cameraObject->AddComponent<CameraScript>();
    cameraScript->cam = camera;

    GameObject* board = scene.CreateObject("MainObjControl");
    board->AddComponent<DontDestroyOnLoadObj>();
    auto* registry = board->AddComponent<MainObjControl>();
    registry->camScript = cameraScript;
    registry->cam = cameraScript;

    GameObject* canvas = scene.CreateObject("MainCanvas");
    canvas->AddComponent<MainCanvas>();

    GameObject* adsObject = scene.CreateObject("Ads");
    auto* ads = adsObject->AddComponent<AdsCrt>();
    ads->TEST_EnableOnlyForTest = values.ads.testMode;
    ads->bannerID = values.ads.bannerID;
    ads->fullID = values.ads.fullID;
}

void RegisterDumpFields() {
    StateDump::Set("state", [] { return Json(MainState::Name(MainState::state)); });
    StateDump::Set("typePlay", [] { return Json(MainState::Name(MainState::typePlay)); });
    StateDump::Set("prefs", [] { return Json(PlayerPrefs::Entries()); });
}

}  // namespace tessera
