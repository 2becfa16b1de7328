#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace Engine {

class Object;

/// A piece of behaviour on an object, made by `Object::AddComponent`.
///
/// Any hook may create, destroy, reparent or switch objects. An exception that leaves one is logged
/// and the frame goes on. A component that was never awake can still be called.
class Component : public Referent {
public:
    using Method = void (Component::*)();

    virtual ~Component() = default;

    /// Not yet set in the constructor.
    Object& GetObject() const { return *object; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True from `OnEnable` to `OnDisable`: it is enabled and its object is active in the
    /// hierarchy.
    bool ActiveAndEnabled() const { return live; }

    /// The class's name without its namespace.
    std::string TypeName() const;

    /// Logs the exception being handled as this component's; `what` says where it came from.
    void LogFailure(const char* what) const;

    /// Runs `routine` at once up to its first wait. It stops when the object is switched off, and
    /// does not start while it is off.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    /// Calls `method` after `delay` seconds of game time, even if disabled by then.
    template <std::derived_from<Component> T>
    void CallLater(void (T::*method)(), float delay) {
        AddCall(static_cast<Method>(method), delay);
    }
    /// Cancels every pending call of `method`.
    template <std::derived_from<Component> T>
    void CancelCall(void (T::*method)()) {
        RemoveCalls(static_cast<Method>(method));
    }
    void CancelCalls() { RemoveCalls(nullptr); }
    template <std::derived_from<Component> T>
    bool CallPending(void (T::*method)()) const {
        return HasCall(static_cast<Method>(method));
    }

protected:
    Component() = default;

    /// Once, when the object first becomes active, after its whole scene or template is built.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first `Update`.
    virtual void Start() {}
    /// These two take a component that does not override them off the frame's lists, so an override
    /// must not call them.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    /// At the end of the frame of `Destroy`, if it was ever awake. Handles to it still read.
    virtual void OnDestroy() {}

private:
    friend class ComponentIndex;
    friend class DelayedCalls;
    friend class HookList;
    friend class Object;
    friend class Reaper;
    friend class World;
    friend struct Runtime;

    static constexpr int NotListed = -1;

    void AddCall(Method method, float delay);
    void RemoveCalls(Method method);
    bool HasCall(Method method) const;

    void Run(Method hook, const char* what);
    /// Runs whichever of `Awake`, `OnEnable` and `OnDisable` the present switches call for.
    void Reconcile();
    void RunStart();
    void JoinFrame();
    void End();

    Object* object = nullptr;
    std::uint64_t serial = 0;  ///< Its place in the order of making.
    int startSlot = NotListed;
    int updateSlot = NotListed;
    int lateUpdateSlot = NotListed;
    bool enabled = true;
    bool awake = false;
    bool live = false;
    bool started = false;
    bool ended = false;
    bool hasScheduled = false;  ///< Spares most components a search of the routines and calls.
};

}  // namespace Engine
