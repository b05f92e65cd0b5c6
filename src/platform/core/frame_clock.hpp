// The window's clock: the real time the frames are measured by, and the waits between them. The
// window has the system's; a test gives it one whose minutes pass at once.
#pragma once

namespace engine {

class FrameClock {
public:
    virtual ~FrameClock() = default;
    /// Real seconds from some fixed start.
    virtual double Now() = 0;
    /// Waits `seconds` (no input ends it early): the pacing between frames.
    virtual void Sleep(double seconds) = 0;
    /// Waits until input or a window event is waiting, or `seconds` have passed (infinity: no
    /// limit); the event is left for the next frame to read.
    virtual void WaitForEvent(double seconds) = 0;
};

}  // namespace engine
