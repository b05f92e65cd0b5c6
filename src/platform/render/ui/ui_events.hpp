// The UI's share of the pointer: which graphic a press lands on (the topmost that catches
// presses), button clicks, focus for input fields, and the list of buttons the headless script
// can click by name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.hpp"

namespace engine {

class Scene;
class Component;
class Graphic;
class Button;

struct UiEvents {
    /// Handles this frame's press and release (once a frame; later calls in the frame do nothing).
    static void ProcessFrame(Scene& scene);
    /// Every active graphic of every active canvas, in drawing order (first drawn first).
    static std::vector<Graphic*> DrawOrder(const Scene& scene);
    /// The topmost graphic at a screen point that catches presses, or null.
    static Graphic* Raycast(const Scene& scene, Vector2 screen);
    /// Buttons that a press at their centre would reach and press now.
    static std::vector<Button*> ReachableButtons(const Scene& scene);
    /// For the headless script's `click NAME`: the screen point (pixels, origin bottom left) of
    /// the reachable button whose object is `name` in the current scene, or nothing.
    static std::optional<Vector2> ButtonScreenPoint(const std::string& name);
    /// The names of the buttons a click would reach now in the current scene.
    static std::vector<std::string> ReachableButtonNames();

    /// Keyboard focus: moves it to the next reachable button (the first when none is focused).
    static void FocusNext(const Scene& scene);
    /// Clicks the focused button; false when none is focused and reachable.
    static bool PressFocused(const Scene& scene);
    /// The focused button while it is reachable, else null.
    static Button* Focused(const Scene& scene);
    static void ClearFocus();
    /// An input field of the current scene is taking typed text (its own Enter ends the editing).
    static bool EditingText();

    /// The product of the alphas of the canvas groups on `c`'s object and above it.
    static float GroupAlpha(const Component& c);
    /// No canvas group on or above `c` turns interaction off.
    static bool GroupInteractable(const Component& c);
    /// Drops any reference to `c` (a button or field going away).
    static void Forget(const Component* c);
    /// Forgets the press in progress (a new scene, a test).
    static void Reset();
};

}  // namespace engine
