// A spread: after a delay, the object grows from one size to another while its graphic fades
// between two opacities — once, or back and forth for as long as it is active.
#pragma once

#include "platform/engine.hpp"

namespace tessera {

/// The spread's timing, its sizes and opacities, and whether it plays back and forth.
struct UISpreadSettings {
    /// Seconds of one spread (one way).
    float Duration = 0.6f;
    /// Seconds after activation before the first spread.
    float delayStart = 0;
    /// Uniform scales at the start and the end of a spread.
    float fromScale = 1;
    float toScale = 1.5f;
    /// Graphic alphas at the start and the end of a spread.
    float fromOpacity = 1;
    float toOpacity = 0;
    /// Plays back and forth instead of stopping at the target.
    bool repeating = false;
};

class UISpread : public Component, public UISpreadSettings {
public:
    /// Seconds counted by the current phase: the delay, then the spread.
    float t = 0;
    /// The object's UI graphic, found when it becomes active.
    Graphic* image = nullptr;
    bool enableAnimating = true;
    /// The delay has passed.
    bool starting = false;
    /// The current spread's start and end scales (swapped at each turn when repeating).
    Vector3 frSc;
    Vector3 toSc;

    void OnEnable() override;
    void Update() override;

    void StopAction() { enableAnimating = false; }
    void Reset() { enableAnimating = true; }
    /// Keeps the graphic's colour and sets its alpha (0–1).
    void SetOpacity(float opacity);
    /// The current spread has reached its end.
    bool DoneAnimate() const { return t >= Duration; }
    bool EnableAnimating() const { return enableAnimating; }
    void EnableAnimating(bool value) { enableAnimating = value; }

private:
    void Advance();
};

}  // namespace tessera
