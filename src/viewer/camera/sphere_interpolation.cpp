#include "viewer/camera/sphere_interpolation.h"

#include <cmath>

namespace Viewer {

namespace {

constexpr float ShortestLength = 1e-6f;

/// A unit vector at right angles to the unit vector `direction`, as near world up as it can be.
Engine::Vec3 Perpendicular(Engine::Vec3 direction) {
    Engine::Vec3 side = glm::cross(direction, Engine::Axis::Up);
    if (glm::length(side) < ShortestLength) side = glm::cross(direction, Engine::Axis::Right);
    return glm::normalize(glm::cross(side, direction));
}

}  // namespace

Engine::Vec3 SphereInterpolation::InterpolateOnSphere(Engine::Vec3 pointA, Engine::Vec3 pointB,
                                                      float t) {
    const Engine::Vec3 middle = (pointA + pointB) * 0.5f;
    return middle + Slerp(pointA - middle, pointB - middle, t);
}

Engine::Vec3 SphereInterpolation::Slerp(Engine::Vec3 from, Engine::Vec3 to, float t) {
    t = Engine::Clamp01(t);
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength < ShortestLength || toLength < ShortestLength) return Engine::Lerp(from, to, t);
    const Engine::Vec3 start = from / fromLength;
    const Engine::Vec3 end = to / toLength;
    const float cosine = std::clamp(glm::dot(start, end), -1.0f, 1.0f);
    Engine::Vec3 across = end - start * cosine;  // The part of `end` at right angles to `start`.
    if (glm::length(across) < ShortestLength) {
        if (cosine > 0) return Engine::Lerp(from, to, t);
        across = Perpendicular(start);
    }
    const float turned = std::acos(cosine) * t;
    const Engine::Vec3 direction =
        start * std::cos(turned) + glm::normalize(across) * std::sin(turned);
    return direction * std::lerp(fromLength, toLength, t);
}

}  // namespace Viewer
