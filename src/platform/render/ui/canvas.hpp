// The UI canvas: a screen-space layer drawn over the world. The canvas scaler turns a reference
// resolution (1080 × 2160) into the canvas's units: the canvas is scaled so that its width, its
// height, or a blend of the two (the match factor) fits the screen. Canvas groups fade whole
// subtrees: their alpha multiplies everything below them.
#pragma once

#include <cstddef>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace engine {

class CanvasScaler : public Component {
public:
    /// Canvas units that fill the screen when the screen has this shape.
    Vector2 referenceResolution = {1080, 2160};
    /// 0 fits the width, 1 the height, between them a logarithmic blend.
    float matchWidthOrHeight = 0;

    /// Screen pixels per canvas unit for the current screen.
    float ScaleFactor() const;

private:
    // The last factor and what it was worked out from: the screen and the settings rarely change,
    // and every canvas asks each frame.
    struct Inputs {
        int width = 0, height = 0;
        Vector2 reference;
        float match = 0;
        bool operator==(const Inputs& o) const;
    };
    mutable Inputs last_;
    mutable float lastFactor_ = 0;
    mutable bool known_ = false;
};

class Canvas : public Component {
public:
    /// Canvases draw in increasing order, all after the world.
    int sortingOrder = 0;

    /// Screen pixels per canvas unit (from a CanvasScaler on the same object; else 1).
    float scaleFactor() const;
    /// Puts the canvas's rectangle on the screen at the current size. Called each frame.
    void Fit();
    /// The canvas that `c`'s object is drawn on, or null.
    static Canvas* Of(const Component& c);

    void Awake() override;
    void Update() override;
    /// It follows the screen and hands out presses: a resize or a touch wakes the window.
    bool Animating() const override { return false; }

private:
    // The scaler found on the object, looked for again only when components have been added
    // since (none is ever removed): the canvas asks for it every frame.
    mutable const CanvasScaler* scaler_ = nullptr;
    mutable size_t componentsSearched_ = 0;
};

class CanvasGroup : public Component {
public:
    /// Multiplies the alpha of every graphic on this object and below it.
    float alpha = 1;
    /// Whether buttons below it can be pressed.
    bool interactable = true;
    /// Whether graphics below it catch presses at all.
    bool blocksRaycasts = true;
};

}  // namespace engine
