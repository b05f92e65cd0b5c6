// The scene's objects and wiring.
#include "scene/game_scene.hpp"

#include "board/grid.hpp"
#include "board/in_game_script.hpp"
#include "flow/ads_crt.hpp"
#include "flow/camera_script.hpp"
#include "flow/dont_destroy_on_load_obj.hpp"
#include "flow/flow_relay.hpp"
#include "flow/game_start.hpp"
#include "flow/lost_script.hpp"
#include "flow/panel_fit.hpp"
#include "flow/screen_ctr.hpp"
#include "game/main_canvas.hpp"
#include "game/main_obj_control.hpp"
#include "game/main_state.hpp"
#include "pieces/next_viewer.hpp"
#include "pieces/next_viewer_control.hpp"
#include "platform/core/startup_log.hpp"
#include "platform/core/state_dump.hpp"
#include "platform/render/ui/canvas.hpp"
#include "scene/board_scene.hpp"
#include "scene/feedback_scene.hpp"
#include "scene/layout_dump.hpp"
#include "scene/leaderboard_scene.hpp"
#include "scene/panels_scene.hpp"
#include "scene/piece_catalogue.hpp"
#include "scene/scene_values.hpp"
#include "scene/tray_scene.hpp"
#include "scene/tutorial_scene.hpp"

namespace tessera {
namespace {

// The sprites are drawn at the size they take on screen: the camera's pixels per world unit, the
// canvas's pixels per canvas unit.
engine::art::GameArt DrawArt(const scene::SceneValues& values) {
    // orthographicSize is half the view's height, hence the 2. On a screen 1080 pixels high, a
    // size of 7.5 gives 1080 / 15 = 72 pixels per world unit, and a reference height of 2160 gives
    // 0.5 pixels per canvas unit.
    const float height = static_cast<float>(Screen::height);
    return engine::art::GameArt::Build(height / (2 * values.camera.orthographicSize),
                                       height / values.canvas.referenceResolution.y);
}

// The tray's slots hang from the layout's bottom area, so that fitting the screen moves them.
void HangTrayFromBottomArea(MainObjControl& registry) {
    // The slots share one parent, reached here through the first slot, so listView must not be
    // empty.
    Transform* trayBottom = registry.nextViewerCtr->listView[0]->transform()->parent();
    trayBottom->SetParent(registry.screenCtr->bottomTrans, false);
    // With its local position cleared, the tray's origin is the bottom area's, and slot positions
    // count from there.
    trayBottom->localPosition = {};
}

}  // namespace

void BuildGameScene(Scene& scene) {
    const auto& values = scene::Values();
    // Loaded before the build opens, so that a broken catalogue stops start-up with its own
    // message before any component has been made.
    StartupLog::Begin("catalogue");
    const PattemTableObj& catalogue = scene::PieceCatalogue();
    StartupLog::Begin("art");
    const engine::art::GameArt art = DrawArt(values);
    StartupLog::Begin("board");
    // Holds back Awake for what is built below until this object goes out of scope at the end of
    // the function. The parts can therefore be wired to one another in steps, and no Awake sees a
    // half-filled registry.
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
    registry->gameFlow = board->AddComponent<FlowRelay>();
    // The board's registry and the canvas's registry below are given the same shared GameStart, so
    // both work with one set of start steps.
    registry->startSteps = &GameStart::Shared();
    // Two fields, one script: camScript and cam must be changed together.
    registry->camScript = cameraScript;
    registry->cam = cameraScript;
    scene::BuildBoardSide(scene, *registry, values, catalogue, art);

    // The canvas and its registry come before the tray, panels and feedback, whose builders take
    // both registries.
    GameObject* canvas = scene.CreateObject<RectTransform>("MainCanvas");
    canvas->AddComponent<Canvas>();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->referenceResolution = values.canvas.referenceResolution;
    scaler->matchWidthOrHeight = values.canvas.matchWidthOrHeight;
    auto* canvasRegistry = canvas->AddComponent<MainCanvas>();
    canvasRegistry->startSteps = &GameStart::Shared();
    canvasRegistry->startOnSceneStart = true;
    scene::BuildScoreDisplay(scene, *canvasRegistry, values);

    StartupLog::Begin("tray");
    scene::BuildTraySide(scene, *registry, *canvasRegistry, values, art);
    scene::BuildTutorial(scene, *registry, values, art);
    StartupLog::Begin("panels");
    scene::BuildPanels(scene, *registry, *canvasRegistry, values, art);
    StartupLog::Begin("sounds and layout");
    // Must come before the lines below that read registry->screenCtr: the game-over panel needs
    // its topRec, and the tray its bottomTrans.
    scene::BuildFeedback(scene, *registry, *canvasRegistry, values, art);
    // The game-over panel stays below the score, which the top bar carries.
    canvasRegistry->lostScript->GetComponent<PanelFit>()->keepBelow = registry->screenCtr->topRec;
    // Built when first opened: until then the screen costs neither time nor memory.
    scene::BuildLeaderboard(scene, *canvasRegistry, values, art);
    // Comes after both the tray and the layout are built, as it joins a part of each.
    HangTrayFromBottomArea(*registry);

    GameObject* adsObject = scene.CreateObject("Ads");
    auto* ads = adsObject->AddComponent<AdsCrt>();
    // Copies only the settings part of the component, as the panels' builders do.
    static_cast<AdsCrtSettings&>(*ads) = values.ads;
}

// Ties names to lambdas that read the live objects at each dump, so registering needs no scene.
// Taking a dump does, since the lambdas follow the registries without null checks.
void RegisterDumpFields() {
    StateDump::Set("state", [] { return Json(MainState::Name(MainState::state)); });
    StateDump::Set("typePlay", [] { return Json(MainState::Name(MainState::typePlay)); });
    StateDump::Set("score", [] { return Json(MainCanvas::Main()->inGameScript->scoreInt); });
    StateDump::Set("best", [] { return Json(MainCanvas::Main()->inGameScript->bestInt); });
    StateDump::Set("board", [] { return Json(MainObjControl::Instant()->grid->Rows()); });
    // The tray comes before the panels on purpose: both set the "panels" field, and the later
    // registration replaces the earlier one.
    scene::RegisterTrayDumpFields();
    scene::RegisterFeedbackDumpFields();
    scene::RegisterPanelsDumpFields();
    scene::RegisterLeaderboardDumpFields();
    StateDump::Set("prefs", [] { return Json(PlayerPrefs::Entries()); });
    scene::RegisterLayoutDumpField();
}

}  // namespace tessera
