#pragma once

#include "engine/math/geometry.h"
#include "engine/math/pose.h"

namespace Engine {

/// Every point within `radius` of a box. With no radius it is that box, around a point it is a
/// sphere and around a line a capsule, so one piece of geometry serves all three colliders.
struct RoundedBox {
    Pose pose;
    Vec3 halfSize{0};
    float radius = 0;

    Bounds WorldBounds() const {
        const Bounds core = Bounds{-halfSize, halfSize}.Transformed(
            ComposeMatrix(pose.position, pose.rotation, Vec3{1}));
        return {core.min - radius, core.max + radius};
    }

    /// A point inside is its own closest point.
    Vec3 ClosestPoint(Vec3 point) const {
        const Vec3 local = pose.Inverse() * point;
        const Vec3 core = glm::clamp(local, -halfSize, halfSize);
        const float distance = glm::distance(local, core);
        return distance <= radius ? point : pose * (core + (local - core) * (radius / distance));
    }
};

}  // namespace Engine
