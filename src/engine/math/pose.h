#pragma once

#include "engine/math/rotation.h"

namespace Engine {

/// A place and a facing, without scale.
struct Pose {
    Vec3 position{0};
    Quat rotation = NoRotation;

    Vec3 Right() const { return rotation * Axis::Right; }
    Vec3 Up() const { return rotation * Axis::Up; }
    Vec3 Forward() const { return rotation * Axis::Forward; }

    /// Carries something given in this pose's own space out into its parent's.
    Vec3 operator*(Vec3 point) const { return position + rotation * point; }
    Pose operator*(const Pose& local) const {
        return {*this * local.position, rotation * local.rotation};
    }

    Pose Inverse() const {
        const Quat back = glm::conjugate(rotation);
        return {back * -position, back};
    }
};

}  // namespace Engine
