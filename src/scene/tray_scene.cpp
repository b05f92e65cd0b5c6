// Scene objects of the tray, its slots and touch areas, the drag controller, the landing shadow and the hint.
#include "scene/tray_scene.hpp"

#include <string>

#include "board/grid.hpp"
#include "flow/camera_script.hpp"
#include "pieces/auto_play.hpp"
#include "pieces/colider_ctr.hpp"
#include "pieces/ground_view.hpp"
#include "pieces/next_viewer_control.hpp"
#include "pieces/pattem_creater.hpp"
#include "pieces/piece_picker.hpp"
#include "pieces/plane_view.hpp"
#include "pieces/show_help_ctr.hpp"
#include "pieces/touch_area.hpp"
#include "pieces/tray_script_drag.hpp"
#include "pieces/view_check.hpp"
#include "platform/core/state_dump.hpp"

namespace tessera::scene {
namespace {

using engine::art::GameArt;

// BuildTraySide creates the object under this name and LaunchSelfPlay finds it by the same name,
// so both go through this one constant.
constexpr const char* kAutoPlayName = "AutoPlay";

// Makes no touch area itself: it hands the ColiderCtr a template whose function sets up each area
// when one is made from it.
ColiderCtr* BuildTouchAreas(Scene& scene, Transform* parent, const TouchAreaValues& v) {
    auto* areas = scene.CreateObject("ColiderCtr", parent)->AddComponent<ColiderCtr>();
    // The cast to the settings base assigns only the settings part, so the component's other
    // fields stay as they were constructed. The builders below do the same.
    static_cast<ColiderCtrSettings&>(*areas) = v;
    const float height = v.height;
    // The height is captured by value because the template outlives this call; a reference to the
    // local would dangle. The width stays at 1, so only the vertical reach is widened or narrowed
    // here.
    areas->blockColiderTemplate = {"TouchArea", [height](GameObject& go) {
                                       go.transform->localScale = {1, height, 1};
                                       go.AddComponent<BoxCollider2D>();
                                       go.AddComponent<TouchArea>();
                                   }};
    return areas;
}

NextViewer* BuildSlot(Scene& scene, Transform* bottom, int index, Vector2 position, const SlotValues& v) {
    GameObject* go = scene.CreateObject("NextViewer" + std::to_string(index), bottom);
    go->transform->localPosition = Vector3(position);
    go->AddComponent<BoxCollider2D>()->size = v.pressBox;
    auto* slot = go->AddComponent<NextViewer>();
    // Matches the slot's place in the tray's listView, since BuildTray passes its loop counter
    // both as this index and as the position it stores to.
    slot->index = index;
    static_cast<NextViewerSettings&>(*slot) = v;
    return slot;
}

// The slots hang from "Bottom", so their positions are relative to bottomPosition and moving that
// one object moves all three. The control itself sits beside it under the root. The catalogue is
// kept as a plain pointer, so it must outlive the tray.
NextViewerControl* BuildTray(Scene& scene, Transform* root, const TrayValues& v, const PattemTableObj* catalogue) {
    GameObject* bottom = scene.CreateObject("Bottom", root);
    bottom->transform->localPosition = v.bottomPosition;
    auto* tray = scene.CreateObject("NextViewerControl", root)->AddComponent<NextViewerControl>();
    tray->pattemTableObj = catalogue;
    for (int k = 0; k < 3; ++k)
        tray->listView[static_cast<size_t>(k)] =
            BuildSlot(scene, bottom->transform, k, v.slotPositions[static_cast<size_t>(k)], v.slot);
    return tray;
}

PlaneView* BuildDrag(Scene& scene, Transform* root, Camera* camera, const PlaneViewSettings& v) {
    auto* drag = scene.CreateObject("PlaneView", root)->AddComponent<PlaneView>();
    drag->camera = camera;
    static_cast<PlaneViewSettings&>(*drag) = v;
    return drag;
}

// The function owns copies of the sprite pointer, tint and order, so the picture stays alive as
// long as the template does, even after the art it came from is gone.
Prefab CellTemplate(const char* name, std::shared_ptr<Sprite> sprite, Color tint, int order) {
    return {name, [sprite, tint, order](GameObject& go) {
                auto* render = go.AddComponent<SpriteRenderer>();
                render->sprite = sprite;
                render->color = tint;
                render->sortingOrder = order;
            }};
}

const char* StateName(NextViewer::State s) {
    switch (s) {
        case NextViewer::State::Show: return "Show";
        case NextViewer::State::Hide: return "Hide";
        // Leaves the switch for the return below, which also gives a value outside the enum a
        // name.
        case NextViewer::State::Null: break;
    }
    return "Null";
}

// Describes one slot for the dump. An empty slot yields its state alone, so a reader must check
// "state" before asking for the other fields.
Json SlotJson(const NextViewer& slot) {
    Json out = Json::object();
    out["state"] = StateName(slot.state);
    if (slot.state == NextViewer::State::Null) return out;
    out["type"] = std::string(TypeName(slot.myType));
    out["rotateTime"] = slot.rotateTime;
    Json cells = Json::array();
    for (const CubeUnit* cube : slot.listBlock) cells.push_back({cube->indexRow, cube->indexCol});
    out["cells"] = std::move(cells);
    // Where the piece is drawn, the mean of its blocks in world units: a player presses there.
    Vector2 drawn;
    // Sums the blocks' world positions, to be divided by their number below: blocks at x 1 and 2
    // give 1.5. For a bent shape the mean can fall beside the blocks.
    for (const CubeUnit* cube : slot.listBlock) drawn = drawn + cube->transform()->position().xy();
    // A slot can be other than Null and still list no blocks; the check avoids dividing by zero.
    if (!slot.listBlock.empty()) drawn = drawn / static_cast<float>(slot.listBlock.size());
    out["drawn"] = {drawn.x, drawn.y};
    return out;
}

}  // namespace

// Builds the tray's objects under the board's transform and stores them in the board's fields. The
// board's pattemCreater and camScript must already be set, because the catalogue and the camera
// are read from them here.
void BuildTraySide(Scene& scene, MainObjControl& board, MainCanvas& canvas, const SceneValues& values,
                   const GameArt& art) {
    const TrayValues& v = values.tray;
    Transform* root = board.transform();
    board.coliderCtr = BuildTouchAreas(scene, root, v.touchArea);
    board.nextViewerCtr = BuildTray(scene, root, v, board.pattemCreater->pattemDataSave);
    // The same object under a second field, not another tray.
    board.trayView = board.nextViewerCtr;
    board.planeViewCrt = BuildDrag(scene, root, board.camScript->cam, v.drag);
    auto* picker = scene.CreateObject("PiecePicker", root)->AddComponent<PiecePicker>();
    static_cast<PiecePickerSettings&>(*picker) = v.picker;
    board.piecePicker = picker;

    auto* shadow = scene.CreateObject("GroundView", root)->AddComponent<GroundView>();
    shadow->groundTemplate =
        CellTemplate("Shadow", art.shadowCell, Color::white().WithAlpha(v.shadowAlpha), v.shadowOrder);
    board.groundView = shadow;
    auto* hint = scene.CreateObject("ShowHelpCtr", root)->AddComponent<ShowHelpCtr>();
    hint->groundTemplate = CellTemplate("Hint", art.hintMarker, Color::white(), v.hintOrder);
    board.helpCtr = hint;

    GameObject* selfPlay = scene.CreateObject(kAutoPlayName, root);
    auto* autoPlay = selfPlay->AddComponent<AutoPlay>();
    static_cast<AutoPlaySettings&>(*autoPlay) = v.autoPlay;
    // The object is made even when self-play is off and merely left inactive, so that
    // LaunchSelfPlay has something to switch on later.
    selfPlay->SetActive(v.autoPlay.enabled);
    // Self-play cannot solve the tutorial's boards (its first-fit drop is not the one they ask
    // for); it plays normal games, and a player on the same preferences still gets the tutorial.
    if (v.autoPlay.enabled) canvas.offerTutorial = false;
    root->gameObject->AddComponent<TrayScriptDrag>();
}

// Call it after BuildTraySide, as the found object is used unchecked. The time scale is applied
// whenever one is given, even with the switch off; a false switch leaves self-play as the scene's
// values set it.
AutoPlay* LaunchSelfPlay(Scene& scene, bool switchOn, std::optional<float> timeScale) {
    GameObject* object = scene.Find(kAutoPlayName);
    auto* selfPlay = object->GetComponent<AutoPlay>();
    if (timeScale) selfPlay->timeScale = *timeScale;
    if (switchOn) {
        object->SetActive(true);
        // Keeps the rule BuildTraySide applies when the values enable self-play: it and the
        // tutorial are not offered together.
        MainCanvas::Main()->offerTutorial = false;
    }
    return selfPlay;
}

// The functions capture nothing and look the board up at each dump, so they hold no pointer into a
// scene that may have been replaced. A board with its tray side built must exist by the time these
// fields are read.
void RegisterTrayDumpFields() {
    StateDump::Set("tray", [] {
        Json slots = Json::array();
        for (const NextViewer* slot : MainObjControl::Instant()->nextViewerCtr->listView)
            slots.push_back(SlotJson(*slot));
        return slots;
    });
    StateDump::Set("count", [] { return Json(MainObjControl::Instant()->nextViewerCtr->count); });
    StateDump::Set("drag", [] {
        return Json(MainObjControl::Instant()->planeViewCrt->state == PlaneView::State::Drag ? "Drag" : "Free");
    });
    StateDump::Set("held", [] {
        const PiecePicker* picker = MainObjControl::Instant()->piecePicker;
        const std::optional<Vec2> shadow = picker->ShadowCell();
        // An empty hand gives a null slot rather than a stale number, and a piece with no landing
        // cell gives a null shadow.
        return Json{{"slot", picker->Holding() ? Json(picker->held) : Json()},
                    {"shadow", shadow ? Json{shadow->R, shadow->C} : Json()}};
    });
    StateDump::Set("hint", [] {
        Json cells = Json::array();
        for (const GameObject* marker : MainObjControl::Instant()->helpCtr->listBlockActive) {
            const Vector3 p = marker->transform->position();
            // Row comes from y and column from x, so a marker at x 3, y 5 is written as [5, 3],
            // the same order as a slot's cells. Rounding absorbs small float errors in the
            // position.
            cells.push_back({Mathf::RoundHalfEven(p.y), Mathf::RoundHalfEven(p.x)});
        }
        return cells;
    });
    StateDump::Set("panels", [] {
        return Json{{"pause", false}, {"gameOver", false}, {"leaderboard", false}, {"tutorialFinger", false}};
    });
    StateDump::Set("viewMatchesGame", [] { return Json(ViewDifferences().empty()); });
    StateDump::Set("viewDifferences", [] { return Json(ViewDifferences()); });
}

}  // namespace tessera::scene
