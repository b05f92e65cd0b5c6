// The frame's window side: events in, the drawn frame out. Each backend (the SDL window, the
// headless runner's off-screen frame) implements it, so nothing above the platform knows which runs.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "frame_clock.hpp"

namespace engine {

class Scene;

class Display {
public:
    virtual ~Display() = default;
    /// Reads pending events into Input and sends application pause/resume to the scene.
    virtual void PumpEvents(Scene& scene) = 0;
    /// Draws the scene: headless every frame; in a window only when it has changed or animates
    /// (`Scene::changed`), since drawing a picture the screen shows already costs a phone's battery.
    virtual void Render(Scene& scene) = 0;
    /// Writes the last drawn frame as a PNG.
    virtual bool Screenshot(const std::string& path, std::string& error) = 0;
    /// Real seconds the coming frame stands for (fixed 1/60 headless; measured in a window).
    virtual double NextFrameSeconds() = 0;
    /// Waits until the next frame is due (no wait headless). A window whose scene is still waits
    /// for input or the scene's next deadline instead (`Scene::IdleSeconds`), and the time it
    /// waits passes on the game's clocks as it would have in frames.
    virtual void Pace(const Scene& scene) = 0;
    /// Frames drawn and shown so far.
    virtual long PresentedFrames() const = 0;
    /// Gives the frame a new size in pixels and sets `Screen` to it; the caller tells the scene.
    /// False with `error` when this display cannot take that size.
    virtual bool Resize(int width, int height, std::string& error) = 0;
};

struct DisplayOptions {
    int width = 540;
    int height = 1080;
    bool headless = false;
    /// Draw frames at all (a headless run without screenshots may skip drawing; a window always draws).
    bool render = true;
    /// The window's clock; null: the system's.
    std::shared_ptr<FrameClock> clock = nullptr;
};

/// The backend `options` ask for: "offscreen" when headless, else "window".
std::string_view DisplayBackendName(const DisplayOptions& options);
/// Opens the backend called `name`; null with `error` when it cannot, or when there is none by
/// that name.
std::unique_ptr<Display> OpenDisplay(std::string_view name, const DisplayOptions& options, std::string& error);
/// Opens the backend `options` ask for; null with `error` on failure.
std::unique_ptr<Display> CreateDisplay(const DisplayOptions& options, std::string& error);

}  // namespace engine
