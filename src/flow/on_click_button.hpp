// The feedback of a button placed in the game world (on a box collider): it swells while the
// pointer is over it, shrinks back when the pointer leaves, and on a release over it fires
// `ClickedButton()` with a swell-and-settle, in game time. Subclasses give the click its action.
#pragma once

#include "platform/engine.hpp"

namespace tessera {

/// How far the button swells and how quickly.
struct OnClickButtonSettings {
    /// The hovered scale, as a factor of the starting scale.
    float scaleZoom = 1.2f;
    /// Game seconds to swell from `fromScale` to `toScale`, and to shrink back.
    float timeZoomOut = 0.1f;
    float timeZoomIn = 0.2f;
};

class OnClickButton : public Component, public OnClickButtonSettings {
public:
    /// Free for the subclass's use.
    int number = 0;
    /// `toScale.x` − `fromScale.x`, set when the scene starts.
    float distanceScale = 0;
    /// The scale when the scene starts, and that scale × `scaleZoom`.
    Vector3 fromScale;
    Vector3 toScale;
    /// The pointer is over the button.
    bool onPos = false;
    /// The click animation is running.
    bool running = false;

    /// The click's action.
    virtual void ClickedButton() = 0;

    void Start() override;
    void Update() override;
    /// Its Update answers the pointer only; the press and release effects are routines.
    bool Animating() const override { return false; }
    void OnMouseDown() override { onPos = true; }

    /// The pointer came over the button / left it.
    void OnMouseEnter();
    void OnMouseExit();

private:
    bool PointerOver() const;
    Routine ButtonClickZoomOut();
    Routine ButtonClickZoomIn();
    Routine ButtonClickEnd();

    bool wasOver_ = false;
};

}  // namespace tessera
