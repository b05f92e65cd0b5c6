// A list that scrolls vertically under the finger: a press inside the viewport that travels past
// a small threshold drags the content, a release flings it on with slowing speed, and content
// pulled past either end follows at a fraction of the finger's travel and springs back; the
// mouse wheel over the window scrolls it by notches, within its ends. The
// content hangs from the viewport's top (anchors and pivot at the top); its anchored y is how far
// it is scrolled, 0 at the top.
#pragma once

#include "platform/core/component.hpp"

namespace engine {

class RectTransform;

class ScrollRect : public Component {
public:
    /// What scrolls; required.
    RectTransform* content = nullptr;
    /// The window the content shows through; null: this object's rectangle.
    RectTransform* viewport = nullptr;
    /// Canvas units the finger travels before a press becomes a drag; 12.
    float dragThreshold = 12;
    /// Keeps the content moving after a release.
    bool inertia = true;
    /// Fraction of the fling speed that is left after one second; 0.135.
    float decelerationRate = 0.135f;
    /// Share of the finger's travel that content past an end follows; 0.35.
    float elasticity = 0.35f;
    /// Seconds the content takes to settle most of the way back from past an end; 0.1.
    float springTime = 0.1f;
    /// Content units one notch of the mouse wheel scrolls, over the window; 120.
    float wheelStep = 120;

    /// Content units per second the content is moving at (positive: scrolling down the list).
    float velocity() const { return velocity_; }
    bool isDragging() const { return dragging_; }
    /// How far the content can scroll: its height less the viewport's, at least 0.
    float MaxScroll() const;

    void Update() override;
    /// While held, coasting or springing back into range.
    bool Animating() const override;
    void OnDisable() override;

private:
    RectTransform* Window() const;
    /// Screen pixels per content unit, vertically.
    float PixelsPerUnit() const;
    bool PointerOverList() const;
    void Drag(float dt);
    void Coast(float dt);
    void Wheel();

    bool tracking_ = false;
    bool dragging_ = false;
    float startPointerY_ = 0;
    float startContentY_ = 0;
    float velocity_ = 0;
};

}  // namespace engine
