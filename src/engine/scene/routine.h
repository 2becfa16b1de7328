#pragma once

#include <coroutine>
#include <utility>

#include "engine/scene/ref.h"

namespace Engine {

/// What a suspended routine waits for.
struct RoutineWait {
    float seconds = 0;
    bool endOfFrame = false;
};

/// A coroutine that a component runs over several frames; see `Component::StartRoutine`.
/// Take its arguments by value: references would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineWait wait;

        Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(RoutineWait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class RoutineScheduler;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// `co_await Seconds(0.2f)` waits that long in game time, and at least until the next frame.
inline RoutineWait Seconds(float seconds) { return {seconds, false}; }
inline RoutineWait NextFrame() { return {}; }
/// Resumes after this frame is drawn, or the next if the routine has already resumed in this one.
inline RoutineWait EndOfFrame() { return {0, true}; }

struct RunningRoutine;

/// Names a started routine. An empty handle, and one whose routine has ended, is not running.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool Running() const;
    /// Safe from inside the routine itself, which then goes on to its next wait and ends there.
    void Stop();

private:
    friend class RoutineScheduler;

    Ref<RunningRoutine> routine;
};

}  // namespace Engine
