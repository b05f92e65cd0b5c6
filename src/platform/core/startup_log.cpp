// Steps follow one another without a gap, so their sum is the whole start from the first step on;
// what the loader does before main is not counted.
#include "startup_log.hpp"

#include <chrono>
#include <cstdio>
#include <mutex>
#include <optional>
#include <vector>

#include "log.hpp"

namespace engine {
namespace {

struct Step {
    std::string name;
    double milliseconds = 0;
};

struct WorkerStep {
    std::string name;
    // Empty until WorkerFinished fills it in; Line takes an empty value to mean the worker still
    // runs.
    std::optional<double> milliseconds;
    std::string how;
};

// The steps are the main thread's alone; workers reach only their own list, under the lock.
struct State {
    std::vector<Step> steps;
    std::mutex workerLock;
    std::vector<WorkerStep> workers;
    double stepStarted = 0;  ///< milliseconds on the clock
    bool running = false;
    bool finished = false;
};

// Built on the first call; when several threads make that call at once, the language lets one
// build it while the others wait.
State& Current() {
    static State state;
    return state;
}

// A step's start and end must be read from the same clock, so `clock` has to be set before the
// first Begin and not changed while a step runs.
double Now() {
    if (StartupLog::clock) return StartupLog::clock();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double MillisecondsSince(double from) { return Now() - from; }

// `running` is set just after Begin has pushed a step, and Reset drops both together, so back()
// has an element whenever this passes the check.
void EndStep(State& s) {
    if (!s.running) return;
    s.steps.back().milliseconds = MillisecondsSince(s.stepStarted);
    s.running = false;
}

}  // namespace

void StartupLog::Begin(std::string_view step) {
    State& s = Current();
    if (s.finished) return;
    EndStep(s);
    s.steps.push_back({std::string(step), 0});
    s.stepStarted = Now();
    s.running = true;
}

void StartupLog::Finish() {
    State& s = Current();
    // With no steps yet, `finished` stays false, so a later Finish can still log the line.
    if (s.finished || s.steps.empty()) return;
    EndStep(s);
    s.finished = true;
    Log::Info(Line());
}

std::string StartupLog::Line() {
    State& s = Current();
    std::string line = "start-up:";
    char number[32];
    double total = 0;
    for (size_t i = 0; i < s.steps.size(); ++i) {
        // The last step has no stored time while it runs, so it is measured up to now: started at
        // 50.0 with the clock at 59.8, it shows 9.8 ms and adds that to the total.
        const double ms =
            s.running && i + 1 == s.steps.size() ? MillisecondsSince(s.stepStarted) : s.steps[i].milliseconds;
        total += ms;
        std::snprintf(number, sizeof number, " %.1f ms", ms);
        line += (i ? ", " : " ") + s.steps[i].name + number;
    }
    std::snprintf(number, sizeof number, "; in all %.1f ms", total);
    line += number;
    std::lock_guard lock(s.workerLock);
    for (size_t i = 0; i < s.workers.size(); ++i) {
        const WorkerStep& w = s.workers[i];
        line += (i ? ", " : "; on workers: ") + w.name;
        if (w.milliseconds) {
            std::snprintf(number, sizeof number, " %.1f ms", *w.milliseconds);
            line += number;
            if (!w.how.empty()) line += " (" + w.how + ")";
        } else {
            line += " still running";
        }
    }
    return line;
}

void StartupLog::WorkerStarted(std::string_view step) {
    State& s = Current();
    std::lock_guard lock(s.workerLock);
    s.workers.push_back({std::string(step), std::nullopt, {}});
}

void StartupLog::WorkerFinished(std::string_view step, double milliseconds, std::string_view how) {
    State& s = Current();
    std::lock_guard lock(s.workerLock);
    // Takes the first unfinished entry of that name, so two workers under one name are filled in
    // by order of start. A finish with no matching start, as after a Reset, is dropped.
    for (WorkerStep& w : s.workers)
        if (w.name == step && !w.milliseconds) {
            w.milliseconds = milliseconds;
            w.how = how;
            return;
        }
}

void StartupLog::Reset() {
    State& s = Current();
    s.steps.clear();
    s.running = false;
    s.finished = false;
    std::lock_guard lock(s.workerLock);
    s.workers.clear();
}

}  // namespace engine
