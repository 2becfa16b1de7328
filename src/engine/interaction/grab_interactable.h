#pragma once

#include "engine/interaction/interactable.h"

namespace Engine {

class Collider;
class Rigidbody;

/// An interactable that is taken hold of by its colliders. Give it a `Grabbable` to report to.
class BodyInteractable : public Interactable {
public:
    /// Its colliders are those on and below the body's object; when unset, its own object's.
    Ref<Rigidbody> rigidbody;

    /// How near a point is, for choosing among bodies: the gap to the nearest collider, 0 inside.
    float GapTo(Vec3 point) const;

private:
    void Start() override;

    std::vector<Ref<Collider>> colliders;
};

/// Taken with a controller's grip button.
class GrabInteractable final : public BodyInteractable {};

/// Taken with a bare hand, by a pinch or in the palm. The hand keeps its own shape.
class HandGrabInteractable final : public BodyInteractable {};

}  // namespace Engine
