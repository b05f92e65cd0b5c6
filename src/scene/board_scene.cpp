// Board-side objects and templates with their scene values.
#include "scene/board_scene.hpp"

#include "board/color_control.hpp"
#include "board/cube_unit.hpp"
#include "board/effect_ctr.hpp"
#include "board/grid.hpp"
#include "board/in_game_script.hpp"
#include "board/score_ctr.hpp"
#include "pieces/pattem_creater.hpp"
#include "platform/render/ui/graphic.hpp"
#include "rules/shipped_rules.hpp"

namespace tessera::scene {
namespace {

using engine::art::GameArt;
using engine::art::GemColor;

// The lambda captures its own copy of `values`, so the template can still build blocks after the
// caller's scene values are gone.
Prefab BlockTemplate(const CubeUnitSettings& values) {
    return {"Cube", [values](GameObject& go) {
                auto* cube = go.AddComponent<CubeUnit>();
                cube->render = go.AddComponent<SpriteRenderer>();
                // Assigns only the settings base of the component, so the `render` link made just
                // above is kept.
                static_cast<CubeUnitSettings&>(*cube) = values;
            }};
}

// `sprites` pairs each colour's level 0 picture with its id. `preloadSprite` is flat, colour by
// colour: level g of colour id sits at id * kGrayLevels + g.
ColorControl* BuildPalette(Scene& scene, Transform* parent, const PaletteValues& values, const GameArt& art) {
    auto* palette = scene.CreateObject("ColorControl", parent)->AddComponent<ColorControl>();
    for (int id = 0; id < values.count; ++id) palette->sprites.push_back({art.Block(id, 0), id});
    for (int id = 0; id < values.count; ++id)
        for (int g = 0; g < ColorControl::kGrayLevels; ++g) palette->preloadSprite.push_back(art.Block(id, g));
    return palette;
}

// Each key is a value followed by its time from 0 to 1. The colour runs evenly from `from` to
// `to`, while alpha goes from 1 to 0.8 at half life and then drops to 0, so particles stay bright
// first and vanish without a pop.
Gradient Fading(Color from, Color to) {
    Gradient g;
    g.SetKeys({{from, 0}, {to, 1}}, {{1, 0}, {0.8f, 0.5f}, {0, 1}});
    return g;
}

// The burst's parts draw with these; the gem chips' material is chosen per colour.
struct BurstLook {
    // Shared pointers: the template's lambda keeps a copy of this struct, which keeps both
    // materials alive as long as the template.
    std::shared_ptr<Material> ring, glow;
};

// The system does not start by itself, because colours and materials that depend on the gem must
// be set first. Colour over lifetime is switched on here, but the gradient is left to the caller.
ParticleSystem* AddSystem(GameObject& go, std::shared_ptr<Material> material, int sortingOrder) {
    auto* system = go.AddComponent<ParticleSystem>();
    system->playOnAwake = false;
    system->colorOverLifetimeEnabled = true;
    auto* renderer = go.AddComponent<ParticleSystemRenderer>();
    renderer->sharedMaterial = std::move(material);
    renderer->sortingOrder = sortingOrder;
    return system;
}

// The chips' system sits on the burst object itself, with the ring and the glow as its children.
// Sorting orders run glow, chips, ring: with a `sortingOrder` of 10 they are 9, 10 and 11.
Prefab BurstTemplate(const BurstValues& v, BurstLook look) {
    return {"Burst", [v, look](GameObject& go) {
                // No material yet: it depends on the gem's colour, and BuildBursts makes one per
                // colour in `listGemmaterial`.
                ParticleSystem* chips = AddSystem(go, nullptr, v.sortingOrder);
                chips->burstCount = v.chips;
                chips->startSpeed = {v.chipSpeedMin, v.chipSpeedMax};
                chips->startSize = {v.chipSizeMin, v.chipSizeMax};
                chips->startLifetime = {v.chipLifetimeMin, v.chipLifetimeMax};
                chips->angularVelocity = {-360, 360};
                chips->gravityModifier = v.gravity;
                chips->collisionEnabled = true;
                chips->colorOverLifetime = Fading(Color::white(), Color::white());

                GameObject* ringObject = go.scene().CreateObject("Ring", go.transform);
                ParticleSystem* ring = AddSystem(*ringObject, look.ring, v.sortingOrder + 1);
                ring->burstCount = 1;
                // Without speed the single ring stays centred on the burst and only its size
                // changes.
                ring->startSpeed = {0, 0};
                ring->startSize = {v.ringSize, v.ringSize};
                ring->startLifetime = {v.ringLifetime, v.ringLifetime};
                ring->sizeOverLifetimeEnabled = true;
                // The curve multiplies the start size: a `ringSize` of 2 opens at 0.8 and ends at
                // 2.6.
                ring->sizeOverLifetime = AnimationCurve::Linear(0, 0.4f, 1, 1.3f);

                GameObject* glowObject = go.scene().CreateObject("Light", go.transform);
                ParticleSystem* glow = AddSystem(*glowObject, look.glow, v.sortingOrder - 1);
                glow->burstCount = v.glows;
                glow->startSpeed = {0.2f, 0.8f};
                glow->startSize = {v.glowSize, v.glowSize};
                glow->startLifetime = {v.glowLifetime, v.glowLifetime};
            }};
}

// `top` is the height of the floor's upper face. The box is one unit tall and placed by its
// centre, hence the half unit down: a top of -2 gives a box from -3 to -2. The x of 3.5 is the
// middle of columns 0 to 7, so the 40 units reach equally far to both sides of an eight-column
// board.
void BuildFloor(Scene& scene, Transform* parent, const char* name, int layer, float top) {
    GameObject* floor = scene.CreateObject(name, parent);
    floor->layer = layer;
    floor->transform->localPosition = {3.5f, top - 0.5f, 0};
    floor->AddComponent<BoxCollider2D>()->size = {40, 1};
}

// Makes the two floors on separate layers, 8 and 9, then the template shared by all colours and
// the lists that hold what differs between them.
EffectCtr* BuildBursts(Scene& scene, Transform* parent, const BurstValues& v, int colours, const GameArt& art) {
    GameObject* holder = scene.CreateObject("EffectCtr", parent);
    BuildFloor(scene, holder->transform, "FloorA", 8, v.floorA);
    BuildFloor(scene, holder->transform, "FloorB", 9, v.floorB);
    auto* bursts = holder->AddComponent<EffectCtr>();
    BurstLook look{Material::Create("burst ring"), Material::Create("burst glow")};
    look.ring->mainTexture = art.ring;
    look.glow->mainTexture = art.softDot;
    bursts->particleTemplate = BurstTemplate(v, look);
    static_cast<EffectCtrSettings&>(*bursts) = v;
    // The three lists are filled in step, so a colour's id is its index in each. Chips and light
    // keep the gem's colour throughout; the ring starts white and turns into it.
    for (int id = 0; id < colours; ++id) {
        const Color gem = GemColor(id);
        auto chips = Material::Create("burst chips " + std::to_string(id));
        chips->mainTexture = art.spark;
        chips->SetColor("_Color", gem);
        bursts->listGemmaterial.push_back(chips);
        bursts->listLightColor.push_back(Fading(gem, gem));
        bursts->listRingColor.push_back(Fading(Color::white(), gem));
    }
    return bursts;
}

// The grid leaves here without its rules; BuildBoardSide sets them right after.
Grid* BuildBoard(Scene& scene, Transform* parent, const GridSettings& values) {
    auto* grid = scene.CreateObject("Grid", parent)->AddComponent<Grid>();
    static_cast<GridSettings&>(*grid) = values;
    return grid;
}

// Text colours are indexed by colour id. `lighten` moves each gem colour towards white: 0 keeps
// it, 0.5 goes halfway, 1 gives plain white.
ScoreCtr* BuildFloatingScores(Scene& scene, Transform* parent, const FloatingScoreValues& v, int colours) {
    auto* scores = scene.CreateObject("ScoreCtr", parent)->AddComponent<ScoreCtr>();
    scores->scoreTemplate = {"FloatingScore", [v](GameObject& go) {
                                 auto* text = go.scene().CreateObject("Text", go.transform)->AddComponent<TextMesh>();
                                 text->characterSize = v.characterSize;
                                 text->sortingOrder = v.sortingOrder;
                             }};
    static_cast<ScoreCtrSettings&>(*scores) = v;
    for (int id = 0; id < colours; ++id)
        scores->colorMat.push_back(Color::Lerp(GemColor(id), Color::white(), v.lighten));
    return scores;
}

}  // namespace

// Everything is sized by the one palette count, so sprites, burst materials, score colours and the
// rules all cover the same colour ids.
void BuildBoardSide(Scene& scene, MainObjControl& registry, const SceneValues& values, const PattemTableObj& catalogue,
                    const GameArt& art) {
    Transform* root = registry.transform();
    const int colours = values.palette.count;
    registry.colorControl = BuildPalette(scene, root, values.palette, art);
    registry.effectCtr = BuildBursts(scene, root, values.burst, colours, art);
    auto* creater = scene.CreateObject("PattemCreater", root)->AddComponent<PattemCreater>();
    creater->cubeTemplate = BlockTemplate(values.block);
    // Only the address is kept, so the catalogue must outlive the creater.
    creater->pattemDataSave = &catalogue;
    registry.pattemCreater = creater;
    // One object fills both roles: the creater that makes pieces is also the registry's block
    // pool.
    registry.blockPool = creater;
    registry.grid = BuildBoard(scene, root, values.board);
    // The rules take the same rows and columns as the grid's own settings; different numbers would
    // make the rules and the grid disagree about the board's size.
    registry.grid->rules = rules::ShippedRules(values.board.numberRow, values.board.numberCol, colours);
    registry.scoreCtr = BuildFloatingScores(scene, root, values.floatingScore, colours);
}

namespace {
// Anchored to the middle of the parent's top edge, so `anchoredPosition` counts from there and a
// negative y moves the number down into the parent.
Text* BuildNumber(Scene& scene, Transform* parent, const char* name, const ScoreTextValues& v) {
    auto* rect = AsRect(scene.CreateObject<RectTransform>(name, parent)->transform);
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->anchoredPosition = v.anchoredPosition;
    rect->sizeDelta = v.size;
    auto* text = rect->gameObject->AddComponent<Text>();
    text->fontSize = v.fontSize;
    text->bold = true;
    text->color = v.color;
    text->alignment = TextAnchor::MiddleCenter;
    text->wrap = false;
    text->shrinkToFit = true;
    text->raycastTarget = false;
    text->text = std::to_string(0);
    return text;
}
}  // namespace

// Must run before BuildFeedback, whose top bar takes over this display through
// `canvas.inGameScript`.
void BuildScoreDisplay(Scene& scene, MainCanvas& canvas, const SceneValues& values) {
    GameObject* holder = scene.CreateObject<RectTransform>("InGame", canvas.transform());
    auto* holderRect = AsRect(holder->transform);
    holderRect->anchorMin = {0, 0};
    holderRect->anchorMax = {1, 1};
    // With the anchors in opposite corners, sizeDelta is the difference from the parent's size, so
    // zero makes the holder exactly fill the canvas.
    holderRect->sizeDelta = {0, 0};
    auto* display = holder->AddComponent<InGameScript>();
    const ScoreDisplayValues& v = values.scoreDisplay;
    static_cast<InGameScriptSettings&>(*display) = v;
    display->scoreTxt = BuildNumber(scene, holder->transform, "Score", v.score);
    display->scoreRect = display->scoreTxt->rectTransform();
    display->bestTxt = BuildNumber(scene, holder->transform, "Best", v.best);
    display->bestRect = display->bestTxt->rectTransform();
    canvas.inGameScript = display;
}

}  // namespace tessera::scene
