#pragma once

#include "engine/physics/rounded_box.h"
#include "engine/physics/sweep.h"
#include "engine/scene/component.h"

namespace Engine {

/// A shape on its object's layer. It counts while it is active and enabled, and is always where its
/// object is now. Its fields may change at any time. Everything it answers is in world space.
class Collider : public Component {
public:
    /// Casts pass through a trigger; it reports what enters it instead (see `TriggerListener`).
    bool isTrigger = false;

    virtual Bounds WorldBounds() const = 0;
    /// A point inside a box, sphere or capsule is its own closest point.
    virtual Vec3 ClosestPoint(Vec3 point) const = 0;
    virtual std::optional<Contact> Cast(const Sweep& sweep) const = 0;
    virtual bool Overlaps(const RoundedBox& shape) const = 0;

protected:
    void OnEnable() override;
};

/// A box, sphere or capsule.
class ConvexCollider : public Collider {
public:
    Vec3 center{0};  ///< In the object's own space, like the sizes below.

    virtual RoundedBox WorldShape() const = 0;

    Bounds WorldBounds() const final { return WorldShape().WorldBounds(); }
    Vec3 ClosestPoint(Vec3 point) const final { return WorldShape().ClosestPoint(point); }
    std::optional<Contact> Cast(const Sweep& sweep) const final;
    bool Overlaps(const RoundedBox& shape) const final;

protected:
    Pose WorldPose() const;
    Vec3 AbsoluteScale() const;
};

class BoxCollider final : public ConvexCollider {
public:
    Vec3 size{1};  ///< May be flat along an axis.

    RoundedBox WorldShape() const override;
};

/// Stays round under an uneven scale, taking the largest.
class SphereCollider final : public ConvexCollider {
public:
    float radius = 0.5f;

    RoundedBox WorldShape() const override;
};

/// Stands along its object's y axis.
class CapsuleCollider final : public ConvexCollider {
public:
    float radius = 0.5f;
    float height = 2;  ///< From tip to tip.

    RoundedBox WorldShape() const override;
};

}  // namespace Engine
