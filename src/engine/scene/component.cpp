/*
 * Drives a component through its life by comparing the switches it is given with the hooks it has
 * already had. Reconcile is the centre: SetEnabled, End and the owning object's activity changes
 * lead to it, and it moves the component between the current Runtime's starting, updating and
 * lateUpdating lists. Hooks run through Run, which logs an exception instead of passing it on.
 */
#include "engine/scene/component.h"

#include <typeinfo>

#include <fmt/core.h>

#include "engine/scene/object.h"
#include "engine/scene/runtime.h"
#include "engine/system/failure.h"
#include "engine/system/stack_trace.h"

namespace Engine {

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (object) Reconcile();
}

std::string Component::TypeName() const {
    const std::string name = Demangle(typeid(*this).name());
    // The search ends at the first '<', so scopes inside template arguments are ignored:
    // "Engine::Pool<Game::Shot>" gives "Pool<Game::Shot>". Without a '<' the whole name is
    // searched.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void Component::LogFailure(const char* what) const {
    // A component may subscribe to events in its constructor, before it has an object.
    if (!object) return LogCurrentException(fmt::format("{} of {}", what, TypeName()));
    LogCurrentException(fmt::format("{} of {} on '{}'", what, TypeName(), object->Path()));
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (ended || !object->ActiveInHierarchy()) return {};
    hasScheduled = true;
    return Runtime::Current().routines.Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    if (hasScheduled) Runtime::Current().routines.StopAll(*this);
}

void Component::AddCall(Method method, float delay) {
    if (ended) return;
    hasScheduled = true;
    Runtime::Current().calls.Add(*this, method, delay);
}

void Component::RemoveCalls(Method method) {
    if (hasScheduled) Runtime::Current().calls.Cancel(*this, method);
}

bool Component::HasCall(Method method) const {
    return hasScheduled && Runtime::Current().calls.Pending(*this, method);
}

void Component::Update() { Runtime::Current().updating.Remove(*this); }

void Component::LateUpdate() { Runtime::Current().lateUpdating.Remove(*this); }

void Component::Run(Method hook, const char* what) {
    try {
        (this->*hook)();
    } catch (...) {
        LogFailure(what);
    }
}

void Component::Reconcile() {
    if (!awake && !ended && object->ActiveInHierarchy()) {
        // Set before the hook, because Awake may switch objects and re-enter here; it must not run
        // twice.
        awake = true;
        Run(&Component::Awake, "Awake");
    }

    // Read after Awake, which may itself have changed any of these.
    const bool wanted = enabled && !ended && object->ActiveInHierarchy();
    if (wanted == live) return;
    live = wanted;

    Runtime& runtime = Runtime::Current();
    if (live) {
        started ? JoinFrame() : runtime.starting.Add(*this);
        Run(&Component::OnEnable, "OnEnable");
    } else {
        runtime.starting.Remove(*this);
        runtime.updating.Remove(*this);
        runtime.lateUpdating.Remove(*this);
        Run(&Component::OnDisable, "OnDisable");
    }
}

void Component::RunStart() {
    // Leaving the list first means that a Start that throws is not tried again; the component
    // still gets its frame hooks.
    Runtime::Current().starting.Remove(*this);
    started = true;
    JoinFrame();
    Run(&Component::Start, "Start");
}

void Component::JoinFrame() {
    Runtime& runtime = Runtime::Current();
    runtime.updating.Add(*this);
    runtime.lateUpdating.Add(*this);
}

void Component::End() {
    // This makes the wanted state false, so a live component gets OnDisable before OnDestroy, and
    // neither hook can schedule new routines or calls.
    ended = true;
    Reconcile();
    if (awake) Run(&Component::OnDestroy, "OnDestroy");
    StopRoutines();
    CancelCalls();
}

}  // namespace Engine
