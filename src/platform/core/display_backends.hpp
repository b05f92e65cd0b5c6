// Inside the platform only: the display backends, one file each, that the table in display.cpp
// lists. Each opens its display or returns null with `error`.
#pragma once

#include "platform/core/display.hpp"

namespace engine {

/// A portrait SDL window with its events (sdl/window_display.cpp).
std::unique_ptr<Display> OpenWindowDisplay(const DisplayOptions& options, std::string& error);
/// An off-screen software frame in fixed 1/60 s steps (sdl/offscreen_display.cpp).
std::unique_ptr<Display> OpenOffscreenDisplay(const DisplayOptions& options, std::string& error);

}  // namespace engine
