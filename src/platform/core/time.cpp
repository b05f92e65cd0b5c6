// Clock bookkeeping; double accumulators keep long runs exact to the frame.
#include "time.hpp"

namespace engine {
namespace {
// The clocks proper: the public float times are copies rewritten from these, so rounding in a
// float never builds up from frame to frame.
double gameClock = 0;
double realClock = 0;
}  // namespace

void Time::Advance(double realSeconds) {
    unscaledDeltaTime = static_cast<float>(realSeconds);
    deltaTime = static_cast<float>(realSeconds * timeScale);
    // Scaled as it is added, so a new `timeScale` affects only time still to come: 0.5 real
    // seconds at scale 2 add 1 game second.
    gameClock += realSeconds * timeScale;
    realClock += realSeconds;
    time = static_cast<float>(gameClock);
    realtimeSinceStartup = static_cast<float>(realClock);
    ++frameCount;
}

void Time::Pass(double realSeconds) {
    gameClock += realSeconds * timeScale;
    realClock += realSeconds;
    time = static_cast<float>(gameClock);
    realtimeSinceStartup = static_cast<float>(realClock);
}

void Time::Reset() {
    gameClock = realClock = 0;
    deltaTime = unscaledDeltaTime = time = realtimeSinceStartup = 0;
    timeScale = 1;
    targetFrameRate = 60;
    frameCount = 0;
}

double Time::PreciseTime() { return gameClock; }
double Time::PreciseRealtime() { return realClock; }

}  // namespace engine
