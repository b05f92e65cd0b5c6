// The frame clock: game time (scaled by `timeScale`) and real time, advanced once per frame.
#pragma once

namespace engine {

struct Time {
    /// Game seconds of the current frame: `unscaledDeltaTime` × `timeScale`.
    static inline float deltaTime = 0;
    /// Real seconds of the current frame (1/60 in the headless runner).
    static inline float unscaledDeltaTime = 0;
    /// Game seconds since start-up.
    static inline float time = 0;
    /// Real seconds since start-up.
    static inline float realtimeSinceStartup = 0;
    /// Multiplies game time; 0 freezes it. Usually 1.
    static inline float timeScale = 1;
    /// Frames per second the loop aims for; usually 60.
    static inline int targetFrameRate = 60;
    /// Frames run so far.
    static inline long frameCount = 0;

    /// Advances both clocks by one frame of `realSeconds`.
    static void Advance(double realSeconds);
    /// Moves both clocks on by `realSeconds` in which no frame ran (a window that slept while
    /// nothing moved): the time passes as it would have in frames, but no frame is counted and the
    /// deltas stay those of the last frame.
    static void Pass(double realSeconds);
    /// Both clocks back to zero (a new run, or a test).
    static void Reset();
    /// Full-precision clocks, for routine deadlines.
    static double PreciseTime();
    static double PreciseRealtime();
};

}  // namespace engine
