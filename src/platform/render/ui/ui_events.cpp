// The press is resolved once, when it goes down: the button it lands on is remembered and clicked
// only if the release lands on it too, as on a phone.
#include "ui_events.hpp"

#include <algorithm>
#include <optional>

#include "button.hpp"
#include "canvas.hpp"
#include "graphic.hpp"
#include "input_field.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/input.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/render/component_kind.hpp"
#include "rect_mask.hpp"

namespace engine {
namespace {

// These file-level variables are the whole memory between calls. ProcessFrame compares the first
// two to run once per scene and frame; the pointers own nothing, so a button or field being
// destroyed must go through Forget before anything here follows them again.
long processedFrame = -1;
const Scene* processedScene = nullptr;
Button* pressed = nullptr;
InputField* focused = nullptr;
// The button the keyboard's focus is on; a pointer press takes it away.
Button* keyFocus = nullptr;

// The search starts on c's own object and the nearest match wins. A null c gives null, so a
// raycast that hit nothing can be passed straight in.
template <class T>
T* FindUp(Component* c) {
    for (Transform* t = c ? c->transform() : nullptr; t; t = t->parent())
        if (T* found = t->gameObject->GetComponent<T>()) return found;
    return nullptr;
}

// A graphic clipped away by a mask at that point is not there to be pressed.
bool InsideMasks(const Component& c, Vector2 screen) {
    // No clip rectangle means no mask applies, so every point passes. Points exactly on an edge
    // count as inside.
    const std::optional<Rect> clip = RectMask::ClipOf(c);
    return !clip || (screen.x >= clip->x && screen.x <= clip->x + clip->width && screen.y >= clip->y &&
                     screen.y <= clip->y + clip->height);
}

CanvasGroup* GroupOn(const GameObject& go) { return FirstOfKind<CanvasGroup>(go, kind::CanvasGroup); }

bool BlocksRaycasts(const Component& c) {
    for (const Transform* t = c.transform(); t; t = t->parent())
        if (auto* g = GroupOn(*t->gameObject); g && !g->blocksRaycasts) return false;
    return true;
}

// Parents are added before their children and siblings in order, so whatever comes later in the
// list is drawn on top. An inactive object cuts off its whole subtree, while a disabled graphic
// leaves out only itself.
void Collect(Transform* t, std::vector<Graphic*>& out) {
    if (!t->gameObject->activeSelf()) return;
    for (const auto& c : t->gameObject->components())
        if ((KindOf(*c) & kind::Graphic) && c->enabled()) out.push_back(static_cast<Graphic*>(c.get()));
    for (Transform* child : t->children()) Collect(child, out);
}

// Nested canvases draw as part of the canvas they sit in.
bool IsRootCanvas(const Canvas& c) {
    // Starts at the parent, since the canvas would otherwise find itself and never count as a
    // root.
    for (const Transform* t = c.transform()->parent(); t; t = t->parent())
        if (FirstOfKind<Canvas>(*t->gameObject, kind::Canvas)) return false;
    return true;
}

// A hit on a label or icon counts for the nearest button above it. If that button cannot be
// pressed the result is null; no button further up is tried.
Button* Pressable(Graphic* hit) {
    Button* b = FindUp<Button>(hit);
    return b && b->interactable && b->isActiveAndEnabled() && UiEvents::GroupInteractable(*b) ? b : nullptr;
}

}  // namespace

// Nested groups multiply: 0.5 inside 0.5 gives 0.25. Disabled groups are skipped, and with no
// group the result is 1.
float UiEvents::GroupAlpha(const Component& c) {
    float a = 1;
    for (const Transform* t = c.transform(); t; t = t->parent())
        if (auto* g = GroupOn(*t->gameObject); g && g->enabled()) a *= g->alpha;
    return a;
}

bool UiEvents::GroupInteractable(const Component& c) {
    for (const Transform* t = c.transform(); t; t = t->parent())
        if (auto* g = GroupOn(*t->gameObject); g && g->enabled() && !g->interactable) return false;
    return true;
}

std::vector<Graphic*> UiEvents::DrawOrder(const Scene& scene) {
    std::vector<Canvas*> canvases;
    for (Component* c : scene.components())
        if ((KindOf(*c) & kind::Canvas) && c->isActiveAndEnabled() && IsRootCanvas(*static_cast<Canvas*>(c)))
            canvases.push_back(static_cast<Canvas*>(c));
    // The sort is stable, so canvases with equal sortingOrder keep the scene's component order.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<Graphic*> out;
    for (Canvas* canvas : canvases) Collect(canvas->transform(), out);
    return out;
}

Graphic* UiEvents::Raycast(const Scene& scene, Vector2 screen) {
    const std::vector<Graphic*> order = DrawOrder(scene);
    // Walks the drawing order backwards, so the first graphic that passes is the topmost. One that
    // fails a test is passed over and the press falls through to what lies beneath.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Graphic* g = *it;
        const RectTransform* rt = g->rectTransform();
        if (g->raycastTarget && rt && BlocksRaycasts(*g) && rt->ContainsScreenPoint(screen) && InsideMasks(*g, screen))
            return g;
    }
    return nullptr;
}

std::vector<Button*> UiEvents::ReachableButtons(const Scene& scene) {
    std::vector<Button*> out;
    for (Component* c : scene.components()) {
        auto* b = dynamic_cast<Button*>(c);
        const RectTransform* rt = b ? AsRect(b->transform()) : nullptr;
        // For a component that is not a button rt is null, so this test stops before b is
        // dereferenced.
        if (!rt || !b->isActiveAndEnabled() || !b->interactable || !GroupInteractable(*b)) continue;
        if (Pressable(Raycast(scene, rt->ScreenCenter())) == b) out.push_back(b);
    }
    return out;
}

void UiEvents::ProcessFrame(Scene& scene) {
    if (processedScene == &scene && processedFrame == Time::frameCount) return;
    // Must come before the two assignments below, because Reset clears them too.
    if (processedScene != &scene) Reset();
    processedScene = &scene;
    processedFrame = Time::frameCount;
    if (pressed && !pressed->isActiveAndEnabled()) pressed = nullptr;
    if (Input::GetMouseButtonDown(0)) {
        keyFocus = nullptr;
        Graphic* hit = Raycast(scene, Input::mousePosition);
        pressed = Pressable(hit);
        if (pressed) pressed->pressed_ = true;
        // The field is looked up from the same hit as the button. A press anywhere else finds
        // none, which closes the field that was open.
        InputField* field = FindUp<InputField>(hit);
        if (field != focused && focused) focused->DeactivateInputField();
        focused = field && field->interactable && field->isActiveAndEnabled() ? field : nullptr;
        if (focused) focused->ActivateInputField();
    }
    // Checked before the release, so a pointer lost in the same frame it goes up clicks nothing.
    if (Input::PointerLost() && pressed) {
        pressed->pressed_ = false;
        pressed = nullptr;
    }
    if (Input::GetMouseButtonUp(0) && pressed) {
        Button* b = pressed;
        // The press is cleared before onClick runs, and b is not touched afterwards, so the
        // handler is free to change the scene or remove the button.
        pressed = nullptr;
        b->pressed_ = false;
        // The hit is resolved afresh, so a button that was covered or made non-interactable during
        // the hold is not clicked.
        if (Pressable(Raycast(scene, Input::mousePosition)) == b && b->onClick) b->onClick();
    }
}

// The current scene rather than one kept from an earlier call, so that a later scene in the
// same process never reads a destroyed one.
std::optional<Vector2> UiEvents::ButtonScreenPoint(const std::string& name) {
    const Scene* scene = Scene::Current();
    if (!scene) return std::nullopt;
    // When several reachable buttons share the name, the first in the scene's component order
    // wins. ReachableButtons keeps only buttons with a rectangle, so AsRect is not null here.
    for (Button* b : ReachableButtons(*scene))
        if (b->gameObject->name == name) return AsRect(b->transform())->ScreenCenter();
    return std::nullopt;
}

std::vector<std::string> UiEvents::ReachableButtonNames() {
    std::vector<std::string> names;
    if (const Scene* scene = Scene::Current())
        for (Button* b : ReachableButtons(*scene)) names.push_back(b->gameObject->name);
    return names;
}

void UiEvents::FocusNext(const Scene& scene) {
    const std::vector<Button*> buttons = ReachableButtons(scene);
    if (buttons.empty()) {
        keyFocus = nullptr;
        return;
    }
    auto at = std::find(buttons.begin(), buttons.end(), keyFocus);
    // With A, B and C reachable, B moves to C and C wraps to A. A focus that is null or no longer
    // reachable is not found, and so also lands on A.
    keyFocus = at == buttons.end() || at + 1 == buttons.end() ? buttons.front() : *(at + 1);
    // Typing goes to a field only while it holds the focus, whether a press or a button opened it.
    for (Component* c : scene.components())
        if (auto* field = dynamic_cast<InputField*>(c); field && field->isFocused()) field->DeactivateInputField();
    focused = nullptr;
}

Button* UiEvents::Focused(const Scene& scene) {
    if (!keyFocus) return nullptr;
    const std::vector<Button*> buttons = ReachableButtons(scene);
    // The stored focus is kept while its button is unreachable, so it shows again once the button
    // can be reached.
    return std::find(buttons.begin(), buttons.end(), keyFocus) != buttons.end() ? keyFocus : nullptr;
}

bool UiEvents::PressFocused(const Scene& scene) {
    Button* b = Focused(scene);
    // A focused button without a handler also returns false.
    if (!b || !b->onClick) return false;
    b->onClick();
    return true;
}

void UiEvents::ClearFocus() { keyFocus = nullptr; }

// Asks the fields themselves rather than reading the remembered one, since a field can also be
// opened without a press on it.
bool UiEvents::EditingText() {
    if (const Scene* scene = Scene::Current())
        for (Component* c : scene->components())
            if (auto* field = dynamic_cast<InputField*>(c); field && field->isFocused() && field->isActiveAndEnabled())
                return true;
    return false;
}

// Only addresses are compared and nothing is read through c.
void UiEvents::Forget(const Component* c) {
    if (keyFocus == c) keyFocus = nullptr;
    if (pressed == c) pressed = nullptr;
    if (focused == c) focused = nullptr;
}

// Writes through the pressed button, so a destroyed one must have been forgotten first. With the
// frame and scene cleared, the next ProcessFrame runs even within the same frame.
void UiEvents::Reset() {
    if (pressed) pressed->pressed_ = false;
    pressed = nullptr;
    focused = nullptr;
    keyFocus = nullptr;
    processedFrame = -1;
    processedScene = nullptr;
}

}  // namespace engine
