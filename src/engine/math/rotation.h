#pragma once

#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>

#include "engine/math/vector.h"

namespace Engine {

using Quat = glm::quat;

inline constexpr Quat NoRotation{1, 0, 0, 0};

/// Turns about a unit axis.
inline Quat AngleAxis(float degrees, Vec3 axis) {
    const float half = Radians(degrees) / 2;
    const Vec3 scaled = axis * std::sin(half);
    return {std::cos(half), scaled.x, scaled.y, scaled.z};
}

/// Degrees, applied roll (z), pitch (x), yaw (y). Positive yaw turns +z toward +x, and positive
/// pitch looks down.
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(Vec3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
inline Quat Yaw(float degrees) { return AngleAxis(degrees, Axis::Up); }

/// (pitch, yaw, roll), each in [0, 360).
Vec3 EulerAngles(Quat rotation);

/// Points +z along `forward` with +y as near `up` as it can be. A zero `forward` does not turn.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);

/// The shortest turn that takes one direction to another.
Quat FromToRotation(Vec3 from, Vec3 to);

/// Blends the short way round, with `t` limited to 0..1.
Quat Slerp(Quat from, Quat to, float t);

/// Degrees between two rotations, 0..180.
float Angle(Quat a, Quat b);

/// The same angle in [0, 360).
float WrapDegrees(float degrees);

/// The shortest signed turn from one angle to another, in [-180, 180).
inline float DeltaDegrees(float from, float to) { return WrapDegrees(to - from + 180) - 180; }

}  // namespace Engine
