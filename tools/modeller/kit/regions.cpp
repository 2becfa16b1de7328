/*
 * Describes convex regions as lists of planes, each a point and a normal that faces into the
 * region.
 */
#include "modeller/kit/regions.h"

namespace Modeller {

Region HalfSpace(Vec3 point, Vec3 normal) { return {{point, Engine::Normalized(normal)}}; }

Region BoxRegion(const Bounds& box) {
    Region region;
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 inward{0};
        inward[axis] = 1;
        region.push_back({box.min, inward});
        region.push_back({box.max, -inward});
    }
    return region;
}

Region Wedge(Vec3 axis, float fromYaw, float toYaw) {
    // Each side's normal points into the wedge: a quarter turn onward from the side's direction.
    const auto direction = [](float yaw) {
        return Vec3{std::sin(Radians(yaw)), 0, std::cos(Radians(yaw))};
    };
    constexpr float QuarterTurn = 90;
    // From 90 to 180 the normals have yaws 180 and 90, which are -z and +x, so FrontQuarter takes
    // in what lies to +x and -z of `axis`.
    return {{axis, direction(fromYaw + QuarterTurn)}, {axis, direction(toYaw - QuarterTurn)}};
}

Region FrontQuarter(Vec3 axis) {
    constexpr float Right = 90, Front = 180;
    return Wedge(axis, Right, Front);
}

}  // namespace Modeller
