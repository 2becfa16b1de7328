/*
 * Expresses box, sphere and capsule colliders as rounded boxes in world space, so that one set of
 * casts and overlap tests serves all three. The shape is worked out from the object's transform on
 * each query and not kept.
 */
#include "engine/physics/collider.h"

#include "engine/physics/overlap.h"
#include "engine/physics/trigger_tracker.h"
#include "engine/scene/object.h"

namespace Engine {

void Collider::OnEnable() { Use<TriggerTracker>(); }

std::optional<Contact> ConvexCollider::Cast(const Sweep& sweep) const {
    const RoundedBox shape = WorldShape();
    return SweepConvex(sweep, [&](Vec3 point) { return shape.ClosestPoint(point); });
}

bool ConvexCollider::Overlaps(const RoundedBox& shape) const {
    return Overlap(WorldShape(), shape);
}

Pose ConvexCollider::WorldPose() const {
    return {GetObject().TransformPoint(center), GetObject().Rotation()};
}

Vec3 ConvexCollider::AbsoluteScale() const {
    // The columns' lengths are the scale along each axis without its sign, so a mirrored object
    // gives the same sizes.
    const Mat4& matrix = GetObject().WorldMatrix();
    return {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
}

RoundedBox BoxCollider::WorldShape() const {
    return {WorldPose(), glm::abs(size) * AbsoluteScale() / 2.0f};
}

RoundedBox SphereCollider::WorldShape() const {
    const Vec3 scale = AbsoluteScale();
    return {WorldPose(), Vec3{0}, std::abs(radius) * std::max({scale.x, scale.y, scale.z})};
}

RoundedBox CapsuleCollider::WorldShape() const {
    const Vec3 scale = AbsoluteScale();
    const float round = std::abs(radius) * std::max(scale.x, scale.z);
    // Half the line inside the capsule. Height 2 and radius 0.5 unscaled give 2 / 2 - 0.5 = 0.5,
    // and the round ends bring it back to 2 from tip to tip. A capsule shorter than it is wide
    // becomes a sphere.
    return {WorldPose(), Axis::Up * std::max(0.0f, height * scale.y / 2 - round), round};
}

}  // namespace Engine
