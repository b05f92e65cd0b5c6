// Boxes on the screen from the parts' rect transforms and the camera.
#include "scene/layout_dump.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "board/grid.hpp"
#include "board/in_game_script.hpp"
#include "game/main_canvas.hpp"
#include "game/main_obj_control.hpp"
#include "platform/ads/ads.hpp"
#include "platform/core/state_dump.hpp"
#include "platform/engine.hpp"

namespace tessera::scene {
namespace {

// The parts a player must see whole, by object name, in the order the screens show them; the
// score display's two numbers come first, by their own rectangles (the table's rows have texts
// of the same names).
constexpr std::array<std::string_view, 15> kParts = {
    "pause", "restart", "GameOverTitle", "ScorePane", "BestPanel", "NewBest",          "tryAgain",    "rate",
    "sound", "share",   "leaderboard",   "Card",      "Trophy",    "closeLeaderboard", "NoConnection"};

using Box = std::array<float, 4>;

Box Around(const Affine& m, Vector2 min, Vector2 max) {
    Box box = {1e9f, 1e9f, -1e9f, -1e9f};
    for (Vector2 corner : {min, max, Vector2{min.x, max.y}, Vector2{max.x, min.y}}) {
        const Vector3 p = m.Apply(Vector3(corner.x, corner.y, 0));
        box = {std::min(box[0], p.x), std::min(box[1], p.y), std::max(box[2], p.x), std::max(box[3], p.y)};
    }
    return box;
}

Box OnScreen(const RectTransform& rect) {
    const Rect r = rect.rect();
    Vector2 min = {r.x, r.y}, max = {r.x + r.width, r.y + r.height};
    if (const auto* text = rect.gameObject->GetComponent<Text>()) {
        const Vector2 centre = {r.x + r.width / 2, r.y + r.height / 2};
        // One em high: the letters' own height, without the line's leading.
        const Vector2 half = {std::min(text->preferredWidth(), r.width) / 2,
                              std::min(static_cast<float>(text->fontSize), r.height) / 2};
        min = {centre.x - half.x, centre.y - half.y};
        max = {centre.x + half.x, centre.y + half.y};
    }
    return Around(rect.LocalToWorld(), min, max);
}

Json BoardBox() {
    const Camera* camera = Camera::main();
    const auto* registry = MainObjControl::Instant();
    if (!camera || !registry) return nullptr;
    const float cols = static_cast<float>(registry->grid->numberCol),
                rows = static_cast<float>(registry->grid->numberRow);
    const Vector3 low = camera->WorldToScreenPoint({-0.5f, -0.5f, 0});
    const Vector3 high = camera->WorldToScreenPoint({cols - 0.5f, rows - 0.5f, 0});
    return Json::array({low.x, low.y, high.x, high.y});
}

void Add(Json& parts, std::string_view name, const RectTransform* rect) {
    if (!rect || !rect->gameObject->activeInHierarchy()) return;
    const Box box = OnScreen(*rect);
    // Scaled away (a closed panel's buttons) is not shown.
    if (box[2] - box[0] < 1 || box[3] - box[1] < 1) return;
    parts.push_back(Json::array({name, Json::array({box[0], box[1], box[2], box[3]})}));
}

}  // namespace

void RegisterLayoutDumpField() {
    StateDump::Set("layout", [] {
        Json parts = Json::array();
        if (const MainCanvas* canvas = MainCanvas::Main()) {
            Add(parts, "best", canvas->inGameScript->bestRect);
            Add(parts, "score", canvas->inGameScript->scoreRect);
        }
        if (const Scene* scene = Scene::Current())
            for (const auto& go : scene->objects())
                if (std::find(kParts.begin(), kParts.end(), go->name) != kParts.end())
                    Add(parts, go->name, AsRect(go->transform));
        // The banner ad drawn over the screen's bottom or top edge, full width.
        if (const engine::ads::BannerView* banner = engine::ads::AdNetwork::VisibleBanner()) {
            const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
            const float bh = banner->GetHeightInPixels();
            const float y = banner->position == engine::ads::AdPosition::Bottom ? 0 : h - bh;
            parts.push_back(Json::array({"banner", Json::array({0.0f, y, w, y + bh})}));
        }
        return Json{{"screen", Json::array({Screen::width, Screen::height})}, {"board", BoardBox()}, {"parts", parts}};
    });
}

}  // namespace tessera::scene
