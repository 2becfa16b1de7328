/*
 * Builds and applies 4x4 transforms in glm's layout, where each Vec4 given to the matrix is a
 * column.
 */
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include "engine/math/rotation.h"

namespace Engine {

using Mat4 = glm::mat4;

/// Scales, then rotates, then moves.
inline Mat4 ComposeMatrix(Vec3 position, Quat q, Vec3 scale) {
    // These products form a pure rotation only when the quaternion has unit length.
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    return {Vec4{1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy), 0} * scale.x,
            Vec4{2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx), 0} * scale.y,
            Vec4{2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy), 0} * scale.z, Vec4{position, 1}};
}

// A w of 1 adds the translation column, a w of 0 leaves it out.
inline Vec3 MultiplyPoint(const Mat4& matrix, Vec3 point) { return matrix * Vec4{point, 1}; }
inline Vec3 MultiplyVector(const Mat4& matrix, Vec3 vector) { return matrix * Vec4{vector, 0}; }

}  // namespace Engine
