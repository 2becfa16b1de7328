#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace Engine {

class Component;

struct RunningRoutine : Referent {
    RunningRoutine(Component& owner, Routine routine) : owner(owner), routine(std::move(routine)) {}

    Component& owner;
    Routine routine;
    bool stopped = false;
    bool waitsForEndOfFrame = false;
    double due = 0;
    std::uint64_t firstFrame = 0;  ///< The earliest frame in which it may resume.
};

/// Runs the routines of one world.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);

    void ResumeDue(bool endOfFrame);
    /// Frees stopped routines. None may be executing.
    void Sweep();

private:
    static void Resume(RunningRoutine& running, bool starting);

    std::vector<std::unique_ptr<RunningRoutine>> routines;
};

}  // namespace Engine
