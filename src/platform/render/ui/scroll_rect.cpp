// The scroll works in real time, so that a list reads the same whatever the game's time scale.
#include "scroll_rect.hpp"

#include <algorithm>
#include <cmath>

#include "graphic.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/input.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "rect_transform.hpp"
#include "ui_events.hpp"

namespace engine {
namespace {

// Closer than this to where it should rest, a springing list just stops there (content units).
constexpr float kRestDistance = 0.5f;
// Below this speed a fling is over (content units per second).
constexpr float kRestSpeed = 5;

bool IsUnder(const Transform* t, const Transform* root) {
    for (; t; t = t->parent())
        if (t == root) return true;
    return false;
}

}  // namespace

RectTransform* ScrollRect::Window() const { return viewport ? viewport : AsRect(transform()); }

float ScrollRect::PixelsPerUnit() const {
    const RectTransform* window = Window();
    if (!window) return 1;
    const Vector3 up = window->LocalToWorld().ApplyLinear({0, 1, 0});
    const float k = std::hypot(up.x, up.y);
    return k > 0 ? k : 1;
}

float ScrollRect::MaxScroll() const {
    const RectTransform* window = Window();
    if (!content || !window) return 0;
    return std::max(0.0f, content->size().y - window->size().y);
}

void ScrollRect::OnDisable() {
    tracking_ = dragging_ = false;
    velocity_ = 0;
}

// A press counts when it lands inside the window on nothing that covers the list.
bool ScrollRect::PointerOverList() const {
    const RectTransform* window = Window();
    if (!window || !window->ContainsScreenPoint(Input::mousePosition)) return false;
    const Graphic* hit = UiEvents::Raycast(scene(), Input::mousePosition);
    return !hit || IsUnder(hit->transform(), transform());
}

bool ScrollRect::Animating() const {
    if (!content) return false;
    const float y = content->anchoredPosition.y;
    return tracking_ || velocity_ != 0 || y != std::clamp(y, 0.0f, MaxScroll());
}

void ScrollRect::Update() {
    if (!content) return;
    const float dt = Time::unscaledDeltaTime;
    if (Input::GetMouseButtonDown(0) && PointerOverList()) {
        tracking_ = true;
        dragging_ = false;
        startPointerY_ = Input::mousePosition.y;
        startContentY_ = content->anchoredPosition.y;
    }
    if (tracking_ && !Input::GetMouseButton(0)) tracking_ = dragging_ = false;
    if (tracking_) Drag(dt);
    else Coast(dt);
    Wheel();
}

// The wheel goes where the pointer is, as a press would: over the window and over nothing that
// covers the list. Turned away from the user it goes up the list.
void ScrollRect::Wheel() {
    if (Input::scrollWheel == 0 || tracking_ || !PointerOverList()) return;
    velocity_ = 0;
    const float y = content->anchoredPosition.y - Input::scrollWheel * wheelStep;
    content->anchoredPosition.y = std::clamp(y, 0.0f, MaxScroll());
}

void ScrollRect::Drag(float dt) {
    const float travel = (Input::mousePosition.y - startPointerY_) / PixelsPerUnit();
    if (!dragging_) {
        if (std::abs(travel) < dragThreshold) return;
        // The drag starts where the finger is now, so the list does not jump by the threshold.
        dragging_ = true;
        velocity_ = 0;
        startPointerY_ = Input::mousePosition.y;
        startContentY_ = content->anchoredPosition.y;
        return;
    }
    float y = startContentY_ + travel;
    const float top = 0, bottom = MaxScroll();
    if (y < top) y = top + (y - top) * elasticity;
    if (y > bottom) y = bottom + (y - bottom) * elasticity;
    const float moved = y - content->anchoredPosition.y;
    content->anchoredPosition.y = y;
    if (dt > 0) velocity_ = Mathf::Lerp(velocity_, moved / dt, 0.6f);
}

void ScrollRect::Coast(float dt) {
    if (dt <= 0) return;
    float y = content->anchoredPosition.y;
    const float rest = std::clamp(y, 0.0f, MaxScroll());
    if (y != rest) {
        velocity_ = 0;
        const float keep = std::exp(-dt / std::max(springTime, 1e-3f));
        y = rest + (y - rest) * keep;
        if (std::abs(y - rest) < kRestDistance) y = rest;
        content->anchoredPosition.y = y;
        return;
    }
    if (!inertia || std::abs(velocity_) < kRestSpeed) {
        velocity_ = 0;
        return;
    }
    content->anchoredPosition.y = y + velocity_ * dt;
    velocity_ *= std::pow(decelerationRate, dt);
}

}  // namespace engine
