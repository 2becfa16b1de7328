/*
 * Converts between quaternions, Euler angles and directions, and settles the cases where the plain
 * formula has no answer: zero vectors, parallel or opposite ones, and a gaze straight up or down.
 */
#include "engine/math/rotation.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

// Picks a helper axis that cannot be parallel to the input. The minus sign makes straight up and
// straight down both give +x.
Vec3 AnyPerpendicular(Vec3 unit) {
    const Vec3 other = std::abs(unit.y) > 0.5f ? Axis::Forward * -unit.y : Axis::Up;
    return glm::normalize(glm::cross(other, unit));
}

}  // namespace

Quat Euler(float pitch, float yaw, float roll) {
    return Yaw(yaw) * AngleAxis(pitch, Axis::Right) * AngleAxis(roll, Axis::Forward);
}

Vec3 EulerAngles(Quat rotation) {
    // Looking straight up or down, yaw and roll turn about one axis: call it all yaw.
    constexpr float GimbalLock = 1e-4f;
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const float level = std::hypot(axes[2].x, axes[2].z);
    const bool locked = level < GimbalLock;

    const float pitch = std::atan2(-axes[2].y, level);
    // With no roll the right axis is (cos yaw, 0, -sin yaw), so yaw can still be read when forward
    // has no level part.
    const float yaw = locked ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    const float roll = locked ? 0 : std::atan2(axes[0].y, axes[1].y);
    return {WrapDegrees(Degrees(pitch)), WrapDegrees(Degrees(yaw)), WrapDegrees(Degrees(roll))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{0}) return NoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3{0}) x = AnyPerpendicular(z);
    return glm::normalize(glm::quat_cast(glm::mat3{x, glm::cross(z, x), z}));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    constexpr float Opposite = -0.999999f;
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    if (cosine < Opposite) return AngleAxis(180, AnyPerpendicular(a));
    const Vec3 axis = glm::cross(a, b);
    // This has the direction of the half-angle quaternion: at 90 degrees it is 1 and a unit axis,
    // which normalize to 0.707 each. A zero input gives no turn.
    return glm::normalize(Quat{1 + cosine, axis.x, axis.y, axis.z});
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // q and -q are the same turn; dropping the sign of w picks the one of at most 180.
    return Degrees(2 * std::atan2(glm::length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

float WrapDegrees(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle such as -1e-6 rounds up to exactly 360 above.
    return wrapped < 360 ? wrapped : 0;
}

}  // namespace Engine
