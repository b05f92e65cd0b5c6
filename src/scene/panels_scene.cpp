// Scene objects of the panels, buttons, fades, animators and the background.
#include "scene/panels_scene.hpp"

#include "effects/bg_quad_mesh.hpp"
#include "effects/data_source.hpp"
#include "flow/fader_control.hpp"
#include "flow/on_click_canvas_button.hpp"
#include "platform/core/state_dump.hpp"
#include "platform/render/ui/ui_events.hpp"
#include "scene/game_panels_scene.hpp"
#include "scene/label_frame.hpp"

namespace tessera::scene {
namespace {

// The colour-set asset among the scene's resources, read at its path while the scene lives.
class ColorSetAsset : public Component, public DataSourceLoader {
public:
    std::vector<UnitListColor> sets;

    ~ColorSetAsset() override {
        if (DataSource::loader == this) DataSource::loader = nullptr;
    }
    std::optional<DataSource> Load(const std::string& path) const override {
        if (path != DataSource::InstancePath) return std::nullopt;
        DataSource asset;
        asset.listUnitColor = sets;
        return asset;
    }
};

// A still quad stretched over the camera's view: the renderer fills it once and then copies it.
void BuildBackground(Scene& scene, const CameraValues& camera, const BackgroundValues& v) {
    GameObject* bg = scene.CreateObject("BG");
    bg->AddComponent<MeshFilter>();
    bg->AddComponent<MeshRenderer>()->sortingLayer = v.sortingLayer;
    auto* quad = bg->AddComponent<BgQuadMesh>();
    quad->bgMat = Material::Create("background");
    static_cast<BgQuadMeshSettings&>(*quad) = v;
    const float height = 2 * camera.orthographicSize;
    const float width = height * static_cast<float>(Screen::width) / static_cast<float>(Screen::height);
    bg->transform->localPosition = {camera.position.x, camera.position.y, 0};
    bg->transform->localScale = {width * v.overscan, height * v.overscan, 1};
}

RectTransform* Stretched(GameObject* go) {
    auto* rect = AsRect(go->transform);
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    return rect;
}

// The fader has a canvas of its own so that its cover draws over every panel whatever order
// the panels are built in. The cover is a child, so hiding it leaves the fader's routines running.
FaderControl* BuildFader(Scene& scene, const CanvasValues& canvas, const FaderValues& v, Color coverColor) {
    GameObject* root = scene.CreateObject<RectTransform>("Fader");
    root->AddComponent<Canvas>()->sortingOrder = v.sortingOrder;
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->referenceResolution = canvas.referenceResolution;
    scaler->matchWidthOrHeight = canvas.matchWidthOrHeight;
    auto* fader = root->AddComponent<FaderControl>();
    static_cast<FaderControlSettings&>(*fader) = v;

    GameObject* cover = scene.CreateObject<RectTransform>("FadeImage", root->transform);
    Stretched(cover);
    fader->image = cover->AddComponent<Image>();
    fader->image->color = coverColor.WithAlpha(0);
    cover->SetActive(false);
    return fader;
}

}  // namespace

void BuildPanels(Scene& scene, MainObjControl&, MainCanvas& canvas, const SceneValues& values,
                 const engine::art::GameArt& art) {
    auto* colorSets = scene.CreateObject("Data")->AddComponent<ColorSetAsset>();
    colorSets->sets = values.panels.colorSets;
    DataSource::instance.reset();
    DataSource::loader = colorSets;
    BuildBackground(scene, values.camera, values.panels.background);
    canvas.faderScript = BuildFader(scene, values.canvas, values.panels.fader, values.panels.background.color1);
    BuildGamePanels(scene, canvas, values, art);
}

OnClickCanvasButton* BuildCanvasButton(Scene& scene, Transform* parent, const std::string& name,
                                       std::shared_ptr<Sprite> sprite, Vector2 anchoredPosition, Vector2 size) {
    GameObject* go = scene.CreateObject<RectTransform>(name, parent);
    auto* rect = AsRect(go->transform);
    rect->anchoredPosition = anchoredPosition;
    rect->sizeDelta = size;
    auto* image = go->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->preserveAspect = true;
    go->AddComponent<engine::Button>();
    return go->AddComponent<OnClickCanvasButton>();
}

void RegisterPanelsDumpFields() {
    StateDump::Set("buttons", [] { return Json(UiEvents::ReachableButtonNames()); });
    // Texts on screen that run past their rectangles, or off the picture they are drawn on:
    // every label fits, in any language, with any name and any score.
    StateDump::Set("overflowing", [] {
        Json out = Json::array();
        if (const Scene* scene = Scene::Current())
            for (const auto& go : scene->objects()) {
                const Text* text = go->GetComponent<Text>();
                if (!text || !go->activeInHierarchy()) continue;
                const LabelFrame* frame = go->GetComponent<LabelFrame>();
                if (text->Overflows() || (frame && frame->LettersOff())) out.push_back(go->name + ": " + text->text);
            }
        return out;
    });
    RegisterGamePanelsDumpFields();
}

}  // namespace tessera::scene
