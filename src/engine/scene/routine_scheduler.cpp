/*
 * Runs coroutines from one wait to the next. Start runs a routine at once up to its first wait,
 * and ResumeDue continues those whose frame and time have come. Stopping only sets a flag; the
 * coroutine frame lives until Sweep, so a routine can stop itself while it executes.
 */
#include "engine/scene/routine_scheduler.h"

#include "engine/scene/component.h"
#include "engine/system/time.h"

namespace Engine {

bool RoutineHandle::Running() const { return routine && !routine->stopped; }

void RoutineHandle::Stop() {
    if (routine) routine->stopped = true;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    RunningRoutine& running =
        *routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    Resume(running, true);
    RoutineHandle handle;
    handle.routine = running;
    return handle;
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (const auto& running : routines) running->stopped |= &running->owner == &owner;
}

void RoutineScheduler::ResumeDue(bool endOfFrame) {
    // By index, because a routine may start others.
    for (std::size_t i = 0; i < routines.size(); ++i) {
        RunningRoutine& running = *routines[i];
        if (running.stopped || running.waitsForEndOfFrame != endOfFrame) continue;
        if (Time::Frame() >= running.firstFrame && Time::Reached(running.due)) {
            Resume(running, false);
        }
    }
}

void RoutineScheduler::Sweep() {
    std::erase_if(routines, [](const auto& running) { return running->stopped; });
}

void RoutineScheduler::Resume(RunningRoutine& running, bool starting) {
    const Routine::Frame frame = running.routine.frame;
    try {
        frame.resume();
    } catch (...) {
        running.owner.LogFailure("A routine");
    }
    // An escaped exception leaves the coroutine at its final suspend point, so a failed routine
    // counts as done too.
    running.stopped |= frame.done();

    const RoutineWait wait = frame.promise().wait;
    running.waitsForEndOfFrame = wait.endOfFrame;
    running.due = Time::Now() + wait.seconds;
    // Started in frame 10, a routine that waits for the end of frame may resume in 10; any other
    // wait, or a later resumption, gives 11.
    running.firstFrame = Time::Frame() + (starting && wait.endOfFrame ? 0 : 1);
}

}  // namespace Engine
