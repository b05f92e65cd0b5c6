// The scheduler that owns every running routine and steps them in the frame's two routine phases.
#pragma once

#include <memory>
#include <vector>

#include "routine.hpp"

namespace engine {

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    /// Takes the routine, runs its first step now and returns its handle (empty if `routine` is).
    Coroutine Start(Component* owner, Routine routine);
    /// Ends the routine without running any more of it; harmless if it has already ended.
    void Stop(Coroutine c);
    /// Ends every routine that `owner` started.
    void StopAll(const Component* owner);
    bool IsRunning(Coroutine c) const;

    /// The frame's routine step: resumes routines waiting on the next frame or on a time of the
    /// game or real clock (`Time`) that has come, in the order they were started.
    void StepFrame();
    /// Resumes the routines waiting for the end of this frame.
    void StepEndOfFrame();

    /// Real seconds until some routine needs a routine step: 0 when one waits on the next frame,
    /// the end of a frame or a condition (asked each frame); the time to the earliest deadline of
    /// one waiting on game time (at the current time scale) or real time; infinity when every
    /// routine waits on another or there is none.
    double SecondsToNextStep() const;
    /// Resumes so far, the first steps of started routines included: a routine that ran may have
    /// changed anything.
    uint64_t resumes() const { return resumes_; }

    /// Ends every routine at once (the scene is closing).
    void Clear();
    /// Number of routines not yet ended.
    size_t RunningCount() const;

private:
    struct Record {
        uint64_t id = 0;
        Component* owner = nullptr;
        Routine::Handle handle;
        bool running = false;        ///< inside its own resume right now
        bool stopRequested = false;  ///< stopped from inside its own step
        std::vector<uint64_t> waiters;
    };

    struct Guard;
    Record* Find(uint64_t id) const;
    void Resume(Record& r);
    void Finish(Record& r);
    void Compact();

    friend class Routine;
    friend struct CoroutineAwaiter;

    // Routines start and stop others while they are being stepped, so records are walked by index
    // and looked up again by id after every resume; no reference into `records_` is kept across a
    // resume except the record being resumed, whose storage is stable (unique_ptr).
    std::vector<std::unique_ptr<Record>> records_;
    // Records of ended routines, kept for the next ones: a move starts and ends several routines.
    std::vector<std::unique_ptr<Record>> spare_;
    uint64_t nextId_ = 1;
    uint64_t resumes_ = 0;
    int stepDepth_ = 0;
    bool needsCompact_ = false;
};

}  // namespace engine
