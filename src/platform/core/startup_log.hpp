// The start-up log: how long each step of the start took, measured from the start of main and
// written as one line once the first frame is on screen, with the steps that run on workers.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class StartupLog {
public:
    /// Ends the step that runs (if any) and starts timing `step`.
    static void Begin(std::string_view step);
    /// Ends the running step and logs every step's milliseconds, then the total; later calls do
    /// nothing, so a run logs its start once.
    static void Finish();
    /// A step that runs beside the others on a worker thread (safe from any thread). The line
    /// gives its milliseconds if it ended in time, or says it still runs.
    static void WorkerStarted(std::string_view step);
    /// `how`, if given, is said beside the time ("kept from an earlier run").
    static void WorkerFinished(std::string_view step, double milliseconds, std::string_view how = {});
    /// The line Finish logs, or would log now ("start-up: display 41.2 ms, art 9.8 ms, …").
    static std::string Line();
    /// Forgets every step and starts the clock again (tests).
    static void Reset();
    /// Milliseconds from some fixed start, by which the steps are timed; null for the system's
    /// steady clock (a test sets one it moves itself).
    static inline double (*clock)() = nullptr;
};

}  // namespace engine
