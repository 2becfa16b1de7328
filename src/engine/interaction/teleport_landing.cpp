#include "engine/interaction/teleport_landing.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/scene/find.h"

namespace Engine {
namespace {

constexpr float StraightLength = 12;
constexpr float FallStep = 1.5f;
constexpr float DropPerStep = 0.12f;  ///< Taken off the upward part of the direction.
constexpr int FallSteps = 32;
constexpr float SteepestFloor = 0.6f;  ///< The upward part of its normal.
/// The navigation mesh keeps a body's width from the walls; a landing this near is moved onto it.
constexpr float FloorReach = 0.6f;

std::optional<TeleportLanding> OnTarget(Vec3 point) {
    std::optional<TeleportLanding> landing;
    ForEach<TeleportTarget>([&](TeleportTarget& target) {
        const Vec3 foot = target.GetObject().Position();
        const Vec3 offset = point - foot;
        if (glm::length(Horizontal(offset)) <= target.radius && offset.y > -FloorReach &&
            offset.y <= target.height) {
            landing = {foot, true, target};
        }
    });
    return landing;
}

TeleportLanding LandAt(const RaycastHit& hit) {
    if (const auto landing = OnTarget(hit.point)) return *landing;
    const std::optional<Vec3> floor = hit.normal.y >= SteepestFloor
                                          ? Navigation::SamplePosition(hit.point, FloorReach)
                                          : std::nullopt;
    if (!floor) return {hit.point, false, {}};
    // The mesh only approximates the floor's height.
    return {{floor->x, hit.point.y, floor->z}, true, {}};
}

}  // namespace

TeleportLanding FindLanding(const Ray& aim, LayerMask obstacles) {
    Ray leg = aim;
    for (int step = 0; step <= FallSteps; ++step) {
        const float length = step == 0 ? StraightLength : FallStep;
        if (const auto hit = Physics::Raycast(leg, length, obstacles)) return LandAt(*hit);
        leg = {leg.PointAt(length), glm::normalize(leg.direction - Axis::Up * DropPerStep)};
    }
    return {leg.origin, false, {}};
}

}  // namespace Engine
