// The options card: veil, card, title, one row per option, close; the gear on the pause panel;
// the keyboard's play and the focus ring on a canvas of their own.
#include "scene/options_scene.hpp"

#include <array>
#include <map>

#include "flow/focus_ring.hpp"
#include "flow/keyboard_play.hpp"
#include "flow/on_click_canvas_button.hpp"
#include "flow/options_panel.hpp"
#include "flow/pause_script.hpp"
#include "game/options.hpp"
#include "leaderboard/leaderboard_texts.hpp"
#include "platform/core/state_dump.hpp"
#include "platform/render/art/sprites.hpp"
#include "platform/render/text/script.hpp"
#include "platform/render/ui/button.hpp"
#include "platform/render/ui/ui_events.hpp"
#include "scene/canvas_parts.hpp"
#include "scene/panels_scene.hpp"

namespace tessera::scene {
namespace {

using engine::art::GameArt;
using engine::art::Icon;

// The labels in the system language, the English ones where it has no translation.
std::array<const char*, Options::kCount + 1> Labels(const OptionsCardValues& v) {
    // Slot 0 is the title and slot i + 1 labels `Options::kAll[i]`, which is how `BuildCard` reads
    // them. Both lists here must follow the order of `kAll`, or a label ends up beside another
    // option's switch.
    std::array<const char*, Options::kCount + 1> labels = {v.title, v.tapToPlace, v.symbols, v.calmMotion, v.snap};
    if (const auto translation = TranslationForLanguage(Application::systemLanguage)) {
        const OptionTexts& t = TranslationOf(*translation).options;
        labels = {t.title, t.tapToPlace, t.symbols, t.calmMotion, t.snap};
    }
    return labels;
}

// A card in a language written right to left reads from the right: labels there, switches at the left.
bool RightToLeft(const char* title) {
    // The first character whose script is not Common decides. An empty title, or one made only of
    // Common characters, counts as left to right.
    for (const char32_t cp : engine::text::DecodeUtf8(title)) {
        const engine::text::Script script = engine::text::ScriptOf(cp);
        if (script != engine::text::Script::Common) return engine::text::IsRightToLeft(script);
    }
    return false;
}

// Width and height are cut to whole pixels and kept at 8 or more. Pixels per unit comes from the
// cut width, so the sprite still measures `size.x` units across: at `px` 0.5 a width of 101 gives
// 50 pixels and 50 / 101 pixels per unit. `size.x` must not be zero.
std::shared_ptr<Sprite> SwitchSprite(float px, Vector2 size, bool on, Color track) {
    const int w = std::max(8, static_cast<int>(size.x * px)), h = std::max(8, static_cast<int>(size.y * px));
    return Sprite::Painted(w, h, static_cast<float>(w) / size.x, {0.5f, 0.5f},
                           [w, h, on, track] { return engine::art::DrawSwitch(w, h, on, track); });
}

OptionsPanel* BuildCard(Scene& scene, Transform* canvas, const CanvasValues& canvasValues, const OptionsCardValues& v,
                        const GameArt& art) {
    GameObject* root = scene.CreateObject<RectTransform>("Options", canvas);
    auto* rect = AsRect(root->transform);
    // Anchors at opposite corners with no extra size stretch the root over the whole canvas, so
    // the veil covers it at any screen shape.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    // The veil takes every press, so nothing under the card reacts while it shows.
    root->AddComponent<Image>()->color = v.veil;
    auto* panel = root->AddComponent<OptionsPanel>();
    panel->group = root->AddComponent<CanvasGroup>();
    const float px = CanvasPixels(canvasValues);
    Image* card = CanvasImage(scene, root->transform, "OptionsCard", PanelSprite(px, v.size, v.radius, v.top, v.bottom),
                              {0, v.y}, v.size);
    const auto labels = Labels(v);
    Text* title = CanvasText(scene, card->transform(), "OptionsTitle", {0, v.titleY}, {v.size.x - 120, 130},
                             v.titleSize, v.labelColor);
    title->text = labels[0];
    title->wrap = false;
    // Mirrors the x of labels and switches for the whole card, judged by the title alone. A label
    // at -300 with its switch at 300 becomes 300 and -300; heights stay as they are.
    const float side = RightToLeft(labels[0]) ? -1.0f : 1.0f;
    panel->switchOn = SwitchSprite(px, v.switchSize, true, v.switchTrack);
    panel->switchOff = SwitchSprite(px, v.switchSize, false, v.switchTrack);
    // Rows run downwards: with a first row at 200 and a step of 150 they sit at 200, 50 and -100.
    // The same index picks the label and the slot in `panel->switches`, so the three stay in step.
    for (size_t i = 0; i < Options::kAll.size(); ++i) {
        const Option option = Options::kAll[i];
        const float y = v.firstRowY - v.rowStep * static_cast<float>(i);
        Text* label = CanvasText(scene, card->transform(), std::string(Options::Key(option)) + "Label",
                                 {side * v.labelX, y}, v.labelSize, v.labelFontSize, v.labelColor,
                                 side > 0 ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight);
        label->text = labels[i + 1];
        label->wrap = false;
        // Each switch is built with the off picture, whatever the option's current state. Its
        // image is handed to the panel below, which also holds both pictures.
        OnClickCanvasButton* toggle = BuildCanvasButton(scene, card->transform(), Options::Key(option),
                                                        panel->switchOff, {side * v.switchX, y}, v.switchSize);
        // `option` is captured by value because the loop's variable is gone by the time a press
        // arrives.
        toggle->onClick.push_back([panel, option] { panel->Toggle(option); });
        panel->switches[i] = toggle->GetComponent<Image>();
    }
    OnClickCanvasButton* close =
        BuildCanvasButton(scene, card->transform(), "closeOptions", RoundSprite(px, v.closeFace, v.closeSize),
                          {0, v.closeY}, {v.closeSize, v.closeSize});
    CanvasImage(scene, close->transform(), "closeOptionsIcon", art.IconSprite(Icon::Close), {0, 0},
                {v.closeSize * 0.55f, v.closeSize * 0.55f})
        ->preserveAspect = true;
    close->onClick.push_back([panel] { panel->Close(); });
    // The card starts hidden, once all its children are in place.
    root->SetActive(false);
    return panel;
}

// The ring's canvas has no parent, so hiding a panel does not hide it, and `sortingOrder` places
// it among the other canvases. It takes its scaling from the shared canvas values, the same ones
// `CanvasPixels` turns into the ring's pixel density.
void BuildKeyboard(Scene& scene, MainCanvas& registry, const CanvasValues& canvasValues, const FocusRingValues& v) {
    registry.gameObject->AddComponent<KeyboardPlay>();
    GameObject* root = scene.CreateObject<RectTransform>("FocusLayer");
    root->AddComponent<Canvas>()->sortingOrder = v.sortingOrder;
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->referenceResolution = canvasValues.referenceResolution;
    scaler->matchWidthOrHeight = canvasValues.matchWidthOrHeight;
    auto* focus = root->AddComponent<FocusRing>();
    focus->home = root->transform;
    focus->margin = v.margin;
    // The ring has no sprite or size yet and stays inactive; its pictures come from `paint`, set
    // below.
    focus->ring = CanvasImage(scene, root->transform, "FocusRing", nullptr, {0, 0}, {0, 0});
    focus->ring->gameObject->SetActive(false);
    const float px = CanvasPixels(canvasValues);
    // Each pixel size is painted once and kept in the closure's own map, hence `mutable`. Sizes
    // that cut to the same pixels share a sprite: at `px` 1, widths 200.2 and 200.9 both use 200.
    // Thickness and colour are fixed for the closure, so the key leaves them out.
    focus->paint = [px, v, cache = std::map<std::pair<int, int>, std::shared_ptr<Sprite>>()](Vector2 size) mutable {
        const int w = std::max(8, static_cast<int>(size.x * px)), h = std::max(8, static_cast<int>(size.y * px));
        // A new key inserts a null pointer, which the next test takes as not painted yet.
        auto& sprite = cache[{w, h}];
        if (!sprite)
            sprite = Sprite::Painted(w, h, static_cast<float>(w) / size.x, {0.5f, 0.5f}, [w, h, v, px] {
                // The corner radius is half the shorter side, so a 200 by 80 ring has round ends
                // of radius 40 and a square one becomes a circle.
                return engine::art::DrawFocusRing(w, h, static_cast<float>(std::min(w, h)) / 2, v.thickness * px,
                                                  v.color);
            });
        return sprite;
    };
}

}  // namespace

void BuildOptions(Scene& scene, MainCanvas& canvas, const SceneValues& values, const GameArt& art) {
    const OptionsValues& v = values.options;
    OptionsPanel* panel = BuildCard(scene, canvas.transform(), values.canvas, v.card, art);
    canvas.optionsPanel = panel;
    // Applies the current setting at build time, since `onChanged` only covers later changes.
    art.ShowMarks(Options::On(Option::Symbols));
    // `art` is copied into the callback, which outlives this call and its reference parameter.
    panel->onChanged = [art](Option option) {
        if (option == Option::Symbols) art.ShowMarks(Options::On(Option::Symbols));
    };
    BuildKeyboard(scene, canvas, values.canvas, v.focusRing);
}

// The fields are registered as functions that look up the state when they are called, so the
// values are not fixed at registration.
void RegisterOptionsDumpFields() {
    StateDump::Set("options", [] {
        Json out = Json::object();
        for (Option option : Options::kAll) out[Options::Key(option)] = Options::On(option);
        return out;
    });
    StateDump::Set("focus", [] {
        const Scene* scene = Scene::Current();
        const Button* focused = scene ? UiEvents::Focused(*scene) : nullptr;
        // Null in the dump when there is no current scene or no button has the focus.
        return focused ? Json(focused->gameObject->name) : Json();
    });
    StateDump::Set("optionsPanel", [] {
        const OptionsPanel* panel = MainCanvas::Main()->optionsPanel;
        // Reads the pointer `BuildOptions` stores on the canvas; a null one reports false.
        return Json(panel && panel->isOpen);
    });
}

}  // namespace tessera::scene
