// The scene's objects and wiring.
#include "scene/game_scene.hpp"

#include "board/color_control.hpp"
#include "board/cube_unit.hpp"
#include "board/effect_ctr.hpp"
#include "board/grid.hpp"
#include "board/in_game_script.hpp"
#include "board/score_ctr.hpp"
#include "flow/ads_crt.hpp"
#include "flow/camera_script.hpp"
#include "flow/dont_destroy_on_load_obj.hpp"
#include "flow/main_canvas.hpp"
#include "flow/main_obj_control.hpp"
#include "flow/main_state.hpp"
#include "pieces/pattem_creater.hpp"
#include "platform/core/state_dump.hpp"
#include "scene/piece_catalogue.hpp"
#include "scene/scene_values.hpp"

namespace tessera {
namespace {

Prefab BlockTemplate(const scene::BlockValues& values) {
    return {"Cube", [values](GameObject& go) {
                auto* cube = go.AddComponent<CubeUnit>();
                cube->startColor = values.startColor;
                cube->endColor = values.endColor;
                cube->durationDrop = values.durationDrop;
                cube->targetScale = values.targetScale;
                cube->durationScaleEffect = values.durationScaleEffect;
            }};
}

ColorControl* BuildPalette(Scene& scene, Transform* parent, const scene::PaletteValues& values) {
    auto* palette = scene.CreateObject("ColorControl", parent)->AddComponent<ColorControl>();
    for (int id = 0; id < values.count; ++id) palette->sprites.push_back({nullptr, id});
    palette->preloadSprite.assign(static_cast<size_t>(values.count * ColorControl::kGrayLevels), nullptr);
    return palette;
}

Grid* BuildBoard(Scene& scene, Transform* parent, const scene::BoardValues& values) {
    auto* grid = scene.CreateObject("Grid", parent)->AddComponent<Grid>();
    grid->numberCol = values.numberCol;
    grid->numberRow = values.numberRow;
    grid->waitDelete = values.waitDelete;
    grid->waitPerUnit = values.waitPerUnit;
    grid->waitUnit = values.waitUnit;
    grid->durationGrayStep = values.durationGrayStep;
    return grid;
}

// The board side: palette, bursts, block pool, board and floating scores, in the registry.
void BuildBoardSide(Scene& scene, MainObjControl& registry, const scene::SceneValues& values,
                    const PattemTableObj& catalogue) {
    Transform* root = registry.transform();
    registry.colorControl = BuildPalette(scene, root, values.palette);
    registry.effectCtr = scene.CreateObject("EffectCtr", root)->AddComponent<EffectCtr>();
    auto* creater = scene.CreateObject("PattemCreater", root)->AddComponent<PattemCreater>();
    creater->cubeTemplate = BlockTemplate(values.block);
    creater->pattemDataSave = &catalogue;
    registry.pattemCreater = creater;
    registry.grid = BuildBoard(scene, root, values.board);
    registry.scoreCtr = scene.CreateObject("ScoreCtr", root)->AddComponent<ScoreCtr>();
}

}  // namespace

void BuildGameScene(Scene& scene) {
    const auto& values = scene::Values();
    // Loaded before the build opens, so that a broken catalogue stops start-up with its own
    // message before any component has been made.
    const PattemTableObj& catalogue = scene::PieceCatalogue();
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
    BuildBoardSide(scene, *registry, values, catalogue);

    GameObject* canvas = scene.CreateObject("MainCanvas");
    auto* canvasRegistry = canvas->AddComponent<MainCanvas>();
    canvasRegistry->inGameScript = scene.CreateObject("InGame", canvas->transform)->AddComponent<InGameScript>();

    GameObject* adsObject = scene.CreateObject("Ads");
    auto* ads = adsObject->AddComponent<AdsCrt>();
    ads->TEST_EnableOnlyForTest = values.ads.testMode;
    ads->bannerID = values.ads.bannerID;
    ads->fullID = values.ads.fullID;
}

void RegisterDumpFields() {
    StateDump::Set("state", [] { return Json(MainState::Name(MainState::state)); });
    StateDump::Set("typePlay", [] { return Json(MainState::Name(MainState::typePlay)); });
    StateDump::Set("score", [] { return Json(MainCanvas::Main()->inGameScript->scoreInt); });
    StateDump::Set("best", [] { return Json(MainCanvas::Main()->inGameScript->bestInt); });
    StateDump::Set("board", [] { return Json(MainObjControl::Instant()->grid->Rows()); });
    StateDump::Set("prefs", [] { return Json(PlayerPrefs::Entries()); });
}

}  // namespace tessera
