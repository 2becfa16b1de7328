#pragma once

namespace Engine {

class Collider;

/// Implemented by a component beside a trigger, or beside a collider that enters one. One of the
/// two colliders must belong to a `Rigidbody`, so that scenery does not set triggers off.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& other) = 0;
    /// Also when either collider is switched off, but not once one is destroyed.
    virtual void OnTriggerExit(Collider& other) = 0;

protected:
    ~TriggerListener() = default;
};

}  // namespace Engine
