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
    const Engine::Vec3 offset = pointA - middle;
    const float radius = glm::length(offset);
    if (radius < ShortestLength) return Engine::Lerp(pointA, pointB, t);
    // The plane is chosen here, not left to the rounding of two offsets that are opposite but
    // for it, which would now and then tip the circle sideways or under.
    const float turned = Engine::Pi * Engine::Clamp01(t);
    return middle + offset * std::cos(turned) +
           Perpendicular(offset / radius) * (radius * std::sin(turned));
}

}  // namespace Viewer
