// Player input as the game reads it: the primary pointer (mouse or first finger), the back key
// (Escape, or Android's back) and typed text. The backends feed it; the frame loop clears the
// per-frame flags after the frame.
#pragma once

#include <string>

#include "math.hpp"

namespace engine {

enum class EditKey { None, Backspace, Delete, Left, Right, Home, End, Enter };

/// A box on screen in pixels, origin at the bottom left: its lower-left and upper-right corners.
struct TextInputArea {
    Vector2 min;
    Vector2 max;
    constexpr bool operator==(const TextInputArea&) const = default;
};

struct Input {
    /// Pointer position in screen pixels, origin at the bottom left.
    static inline Vector2 mousePosition;
    /// Text typed this frame (UTF-8), for input fields.
    static inline std::string inputString;
    /// Text being composed by an input method, not yet committed.
    static inline std::string compositionString;
    /// An editing key pressed this frame.
    static inline EditKey editKey = EditKey::None;
    /// The back key went down this frame.
    static inline bool backKeyDown = false;
    /// Mouse wheel notches turned this frame: positive away from the user (up the page).
    static inline float scrollWheel = 0;
    /// Where the focused input field last was; a window backend puts the input method's
    /// candidate window beside it. Set by the field, read by the backend.
    static inline TextInputArea textInputArea;

    /// The pointer is held / went down / went up this frame.
    static bool GetMouseButton(int button) { return button == 0 && held_; }
    static bool GetMouseButtonDown(int button) { return button == 0 && pressed_; }
    static bool GetMouseButtonUp(int button) { return button == 0 && released_; }
    /// The held pointer was lost this frame without a release.
    static bool PointerLost() { return lost_; }

    // Backend side.
    static void PointerDown(Vector2 screen);
    static void PointerMove(Vector2 screen);
    static void PointerUp(Vector2 screen);
    /// The pointer is gone without a release (focus lost, touch cancelled): no button-up follows.
    static void PointerCancel();
    /// Hides this frame's press from the game (something above the game took it).
    static void SwallowPress() { pressed_ = held_ = false; }
    static void BackKey() { backKeyDown = true; }
    /// Clears what lasts one frame.
    static void EndFrame();
    static void Reset();

private:
    static inline bool held_ = false;
    static inline bool pressed_ = false;
    static inline bool released_ = false;
    static inline bool lost_ = false;
};

}  // namespace engine
