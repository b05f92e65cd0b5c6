// Steps routines in start order and ends them on request, surviving routines that start or stop
// other routines (or themselves) while they are being resumed.
#include "routine_scheduler.hpp"

#include <algorithm>
#include <cassert>
#include <limits>

#include "component.hpp"
#include "time.hpp"

namespace engine {

// Ended records are only erased when the outermost scheduler call returns, so that no index or
// reference held by a call further up the stack is invalidated.
struct RoutineScheduler::Guard {
    explicit Guard(RoutineScheduler& s) : scheduler(s) { ++scheduler.stepDepth_; }
    ~Guard() {
        if (--scheduler.stepDepth_ == 0 && scheduler.needsCompact_) scheduler.Compact();
    }
    RoutineScheduler& scheduler;
};

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
    for (auto& r : records_)
        if (r->handle) r->handle.destroy();
    records_.clear();
}

RoutineScheduler::Record* RoutineScheduler::Find(uint64_t id) const {
    // Records stay in start order, so ids are ascending and a binary search finds one.
    auto it = std::lower_bound(records_.begin(), records_.end(), id,
                               [](const std::unique_ptr<Record>& r, uint64_t v) { return r->id < v; });
    if (it == records_.end() || (*it)->id != id || !(*it)->handle) return nullptr;
    return it->get();
}

Coroutine RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    Guard guard(*this);
    std::unique_ptr<Record> record;
    if (spare_.empty()) {
        record = std::make_unique<Record>();
    } else {
        record = std::move(spare_.back());
        spare_.pop_back();
        record->running = record->stopRequested = false;
        record->waiters.clear();
    }
    record->id = nextId_++;
    record->owner = owner;
    if (owner) ++owner->routines_;
    record->handle = h;
    h.promise().id = record->id;
    h.promise().scheduler = this;
    h.promise().owner = owner;
    Record& r = *record;
    records_.push_back(std::move(record));
    Coroutine handle{r.id};
    Resume(r);
    return handle;
}

void RoutineScheduler::Resume(Record& r) {
    auto& promise = r.handle.promise();
    promise.waitKind = WaitKind::None;
    promise.waitCondition = nullptr;
    Guard guard(*this);
    ++resumes_;
    r.running = true;
    r.handle.resume();
    r.running = false;
    if (promise.error) {
        auto error = promise.error;
        Finish(r);
        std::rethrow_exception(error);
    }
    if (r.stopRequested || r.handle.done()) Finish(r);
}

void RoutineScheduler::Finish(Record& r) {
    if (!r.handle) return;
    r.handle.destroy();
    r.handle = {};
    if (r.owner) --r.owner->routines_;
    needsCompact_ = true;
    // A routine waiting on this one continues in the same step, as if the call had returned.
    std::vector<uint64_t> waiters = std::move(r.waiters);
    for (uint64_t w : waiters) {
        Record* waiter = Find(w);
        if (waiter && !waiter->running && waiter->handle.promise().waitKind == WaitKind::Routine) Resume(*waiter);
    }
}

void RoutineScheduler::Stop(Coroutine c) {
    Guard guard(*this);
    Record* r = Find(c.id);
    if (!r) return;
    if (r->running) {
        r->stopRequested = true;
        return;
    }
    Finish(*r);
}

void RoutineScheduler::StopAll(const Component* owner) {
    // Every component's routines are ended when its object is put away, and most have none.
    if (owner && owner->routines_ == 0) return;
    Guard guard(*this);
    for (size_t i = 0; i < records_.size(); ++i) {
        Record& r = *records_[i];
        if (r.owner == owner && r.handle) Stop(Coroutine{r.id});
    }
}

bool RoutineScheduler::IsRunning(Coroutine c) const { return Find(c.id) != nullptr; }

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(records_.begin(), records_.end(), [](const auto& r) { return bool(r->handle); }));
}

double RoutineScheduler::SecondsToNextStep() const {
    constexpr double never = std::numeric_limits<double>::infinity();
    double soonest = never;
    for (const auto& r : records_) {
        if (!r->handle) continue;
        const auto& p = r->handle.promise();
        switch (p.waitKind) {
            case WaitKind::GameTime:
                if (Time::timeScale > 0)
                    soonest = std::min(soonest, std::max(0.0, (p.waitUntil - Time::PreciseTime()) / Time::timeScale));
                break;
            case WaitKind::RealTime:
                soonest = std::min(soonest, std::max(0.0, p.waitUntil - Time::PreciseRealtime()));
                break;
            case WaitKind::Routine: break;  // the one it waits on says when
            default: return 0;              // the next frame, the end of one, a condition, or running now
        }
    }
    return soonest;
}

void RoutineScheduler::StepFrame() {
    const double game = Time::PreciseTime();
    const double real = Time::PreciseRealtime();
    // A small slack so that a wait of 0.2 s ends after exactly 12 steps of 1/60 s.
    constexpr double slack = 1e-7;
    Guard guard(*this);
    const size_t count = records_.size();  // routines started during this step wait for the next
    for (size_t i = 0; i < count; ++i) {
        Record& r = *records_[i];
        if (!r.handle || r.running) continue;
        const auto& p = r.handle.promise();
        bool ready = false;
        switch (p.waitKind) {
            case WaitKind::NextFrame: ready = true; break;
            case WaitKind::GameTime: ready = game + slack >= p.waitUntil; break;
            case WaitKind::RealTime: ready = real + slack >= p.waitUntil; break;
            case WaitKind::Condition: ready = p.waitCondition(); break;
            default: break;
        }
        if (ready) Resume(r);
    }
}

void RoutineScheduler::StepEndOfFrame() {
    Guard guard(*this);
    const size_t count = records_.size();
    for (size_t i = 0; i < count; ++i) {
        Record& r = *records_[i];
        if (r.handle && !r.running && r.handle.promise().waitKind == WaitKind::EndOfFrame) Resume(r);
    }
}

void RoutineScheduler::Compact() {
    size_t kept = 0;
    for (size_t i = 0; i < records_.size(); ++i) {
        if (!records_[i]->handle) spare_.push_back(std::move(records_[i]));
        else if (i != kept++) records_[kept - 1] = std::move(records_[i]);
    }
    records_.resize(kept);
    needsCompact_ = false;
}

bool Routine::await_suspend(Handle awaiting) {
    auto& parent = awaiting.promise();
    assert(parent.scheduler && "a routine can only await another once it has been started");
    RoutineScheduler& scheduler = *parent.scheduler;
    RoutineScheduler::Guard guard(scheduler);
    Coroutine child = scheduler.Start(parent.owner, std::move(*this));
    RoutineScheduler::Record* record = scheduler.Find(child.id);
    if (!record) return false;  // the child ended in its first step: carry on at once
    parent.waitKind = WaitKind::Routine;
    parent.waitRoutine = child.id;
    record->waiters.push_back(parent.id);
    return true;
}

void WaitForNextFrame::await_suspend(Routine::Handle h) const noexcept { h.promise().waitKind = WaitKind::NextFrame; }

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const noexcept { h.promise().waitKind = WaitKind::EndOfFrame; }

void WaitUntil::await_suspend(Routine::Handle h) {
    h.promise().waitKind = WaitKind::Condition;
    h.promise().waitCondition = std::move(condition);
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.waitKind = WaitKind::GameTime;
    p.waitUntil = Time::PreciseTime() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.waitKind = WaitKind::RealTime;
    p.waitUntil = Time::PreciseRealtime() + seconds;
}

bool CoroutineAwaiter::await_ready() const noexcept { return !target; }

bool CoroutineAwaiter::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    RoutineScheduler::Record* record = p.scheduler->Find(target.id);
    if (!record) return false;
    p.waitKind = WaitKind::Routine;
    p.waitRoutine = target.id;
    record->waiters.push_back(p.id);
    return true;
}

}  // namespace engine
