// Routines: the engine's cooperative timed tasks, written as C++20 coroutines.
//
// A routine is a member or free function returning `Routine` that waits with `co_await` on
// `WaitForNextFrame{}`, `WaitForSeconds{s}` (game time), `WaitForSecondsRealtime{s}`,
// `WaitForEndOfFrame{}`, a `Coroutine` handle, or another `Routine` (which it starts and waits
// for). It is started with `Component::StartCoroutine`, which runs its first step at once.
// Write routines with by-value parameters, never as capturing lambdas, and keep `co_await` out of
// larger expressions: g++ 12 has miscompiled both patterns.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Component;
class RoutineScheduler;

/// What a suspended routine is waiting for.
enum class WaitKind : uint8_t { None, NextFrame, GameTime, RealTime, EndOfFrame, Routine, Condition };

/// A handle to a started routine; stays valid (and harmless) after the routine ends.
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Coroutine&) const = default;
};

/// The return type of a routine function. Owns the coroutine frame until it is started.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        double waitUntil = 0;  ///< seconds on the clock of `waitKind`
        uint64_t waitRoutine = 0;
        std::function<bool()> waitCondition;
        uint64_t id = 0;  ///< set when started
        RoutineScheduler* scheduler = nullptr;
        Component* owner = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    /// Gives up ownership of the frame (the scheduler takes it).
    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

    // Awaiting a routine starts it on the awaiting routine's owner and waits until it ends.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle awaiting);
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// The awaiters' await_suspend bodies are out of line on purpose: clang 14 at -O2 crashes while
// splitting a routine whose loop suspends only on an awaiter with an inline await_suspend.

/// Resumes in the next frame's routine step.
struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Resumes in the first routine step at which `seconds` of game time (scaled) have passed.
struct WaitForSeconds {
    explicit WaitForSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
    double seconds;
};

/// Resumes in the first routine step at which `seconds` of real time have passed.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
    double seconds;
};

/// Resumes after this frame has been drawn.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Resumes in the first routine step (from the next frame on) at which `condition` holds.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

/// Awaiting a handle waits until that routine has ended (at once if it already has).
struct CoroutineAwaiter {
    Coroutine target;
    bool await_ready() const noexcept;
    bool await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
inline CoroutineAwaiter operator co_await(Coroutine c) { return {c}; }

}  // namespace engine
