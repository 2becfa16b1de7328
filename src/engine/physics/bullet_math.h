/*
 * Converts the engine's vectors and poses to Bullet's types. A pose becomes a transform of
 * rotation and position only.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/pose.h"

namespace Engine {

inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }

inline btTransform ToBullet(const Pose& pose) {
    const Quat q = pose.rotation;
    return btTransform{btQuaternion{q.x, q.y, q.z, q.w}, ToBullet(pose.position)};
}

}  // namespace Engine
