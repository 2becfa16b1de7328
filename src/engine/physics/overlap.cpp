/*
 * Tests whether rounded boxes touch each other or a triangle. Bullet measures the distance between
 * the shapes without their rounding, and they touch if this gap is no larger than the radii
 * together.
 */
#include "engine/physics/overlap.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/bullet_math.h"

namespace Engine {
namespace {

/// The box alone: its radius is allowed for when distances are compared.
struct Core final : btBoxShape {
    // With no margin, distances are measured from the box's real faces.
    explicit Core(const RoundedBox& shape) : btBoxShape(ToBullet(shape.halfSize)) { setMargin(0); }
};

bool Within(float gap, const RoundedBox& shape, const btConvexShape& other, const Pose& otherPose) {
    const Core core{shape};
    btGjkEpaSolver2::sResults result{};
    const bool apart = btGjkEpaSolver2::Distance(&core, ToBullet(shape.pose), &other,
                                                 ToBullet(otherPose), {1, 0, 0}, result);
    // Distance gives false when the cores themselves overlap, and there is then no gap to compare.
    // Spheres of radius 0.5 and 0.3 with centres 0.7 apart do touch, as 0.7 is below 0.8.
    return !apart || result.distance <= gap;
}

}  // namespace

bool Overlap(const RoundedBox& a, const RoundedBox& b) {
    return Within(a.radius + b.radius, a, Core{b}, b.pose);
}

bool Overlap(const RoundedBox& shape, const std::array<Vec3, 3>& triangle) {
    const btTriangleShape face{ToBullet(triangle[0]), ToBullet(triangle[1]), ToBullet(triangle[2])};
    // The corners are already in the same space as the shape, so the triangle needs no placement
    // of its own.
    return Within(shape.radius, shape, face, Pose{});
}

}  // namespace Engine
