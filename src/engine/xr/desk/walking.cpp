#include "engine/xr/desk/walking.h"

#include <array>

#include "engine/math/rotation.h"
#include "engine/physics/physics.h"

namespace Engine {
namespace {

constexpr float BodyRadius = 0.25f;
constexpr float StepHeight = 0.4f;
/// Of the spheres that stand for the body, from above a step to the eyes.
constexpr std::array BodyHeights{0.75f, 1.15f, 1.55f};

/// The normal of a wall that the stride runs into.
std::optional<Vec3> WallAhead(Vec3 feet, Vec3 stride, LayerMask solid) {
    for (const float height : BodyHeights) {
        const Ray way{feet + Axis::Up * height, Normalized(stride)};
        const auto hit = Physics::SphereCast(way, BodyRadius, glm::length(stride), solid);
        if (hit) return Normalized(Horizontal(hit->normal));
    }
    return std::nullopt;
}

/// The floor within a step above or below the feet, if it is level enough to stand on.
std::optional<Vec3> FloorAt(Vec3 feet, LayerMask solid) {
    constexpr float SteepestNormalY = 0.6f;
    const auto hit =
        Physics::Raycast({feet + Axis::Up * StepHeight, -Axis::Up}, 2 * StepHeight, solid);
    if (!hit || hit->normal.y < SteepestNormalY) return std::nullopt;
    return hit->point;
}

std::optional<Vec3> Step(Vec3 feet, Vec3 stride, LayerMask solid) {
    // A little more than its share, so that rounding never leaves the slide pressing on the wall.
    constexpr float Rebound = 1.02f;
    if (const auto wall = WallAhead(feet, stride, solid)) {
        stride -= *wall * glm::dot(stride, *wall) * Rebound;
        if (WallAhead(feet, stride, solid)) return std::nullopt;
    }
    return FloorAt(feet + stride, solid);
}

}  // namespace

Vec3 Walk(Vec3 feet, Vec3 stride, LayerMask solid) {
    // An edge has no normal to slide along, so the feet feel for a way to either side.
    for (const float veer : {0.f, 35.f, -35.f, 70.f, -70.f}) {
        const Vec3 share = Yaw(veer) * stride * std::cos(Radians(veer));
        if (const auto arrived = Step(feet, share, solid)) return *arrived;
    }
    return feet;
}

}  // namespace Engine
