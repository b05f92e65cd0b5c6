// The frame's window side: events in, the drawn frame out. The SDL window and the headless
// runner's off-screen surface both implement it, so nothing above the platform knows which runs.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Scene;

class Display {
public:
    virtual ~Display() = default;
    /// Reads pending events into Input and sends application pause/resume to the scene.
    virtual void PumpEvents(Scene& scene) = 0;
    /// Draws the scene.
    virtual void Render(Scene& scene) = 0;
    /// Writes the last drawn frame as a PNG.
    virtual bool Screenshot(const std::string& path, std::string& error) = 0;
    /// Real seconds the coming frame stands for (fixed 1/60 headless; measured in a window).
    virtual double NextFrameSeconds() = 0;
    /// Waits until the next frame is due (no wait headless).
    virtual void Pace() = 0;
};

struct DisplayOptions {
    int width = 540;
    int height = 1080;
    bool headless = false;
    /// Draw frames at all (a headless run without screenshots may skip drawing).
    bool render = true;
};

/// The SDL window (or, headless, an off-screen software surface); null with `error` on failure.
std::unique_ptr<Display> CreateDisplay(const DisplayOptions& options, std::string& error);

}  // namespace engine
