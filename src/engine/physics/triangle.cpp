/*
 * Finds where a sweep first meets a triangle. A sweep without a radius is solved in one go as a
 * ray against the triangle's plane; one with a radius goes through `SweepConvex`, which asks for
 * the closest point again at each step.
 */
#include "engine/physics/triangle.h"

namespace Engine {
namespace {

Vec3 ClosestPointOnSegment(Vec3 from, Vec3 to, Vec3 point) {
    const Vec3 along = to - from;
    const float lengthSquared = glm::dot(along, along);
    // Ends that coincide would give 0 / 0, so such a segment counts as its first point.
    return lengthSquared > 0 ? Lerp(from, to, glm::dot(point - from, along) / lengthSquared) : from;
}

std::optional<Contact> RaycastTriangle(const std::array<Vec3, 3>& triangle, const Sweep& sweep) {
    // Neighbours overlap by a hair, so that no ray slips between them.
    constexpr float Overlap = 1e-5f;
    const auto& [a, b, c] = triangle;
    const Vec3 normal = glm::cross(b - a, c - a);
    const float approach = -glm::dot(normal, sweep.ray.direction);
    // Zero when the ray runs parallel to the plane or the triangle has no area; the divisions
    // below need it ruled out.
    if (approach == 0) return std::nullopt;

    const Vec3 offset = sweep.ray.origin - a;
    const Vec3 across = glm::cross(offset, sweep.ray.direction);
    // `u` and `v` are the weights of `b` and `c` at the hit. Dividing by the signed `approach`
    // keeps them right from either side of the triangle.
    const float u = glm::dot(c - a, across) / approach;
    const float v = -glm::dot(b - a, across) / approach;
    const float distance = glm::dot(offset, normal) / approach;
    const bool inside = u >= -Overlap && v >= -Overlap && u + v <= 1 + Overlap;
    if (!inside || distance < 0 || distance > sweep.maxDistance) return std::nullopt;
    return Contact{distance, sweep.ray.PointAt(distance),
                   glm::normalize(approach > 0 ? normal : -normal)};
}

}  // namespace

Vec3 ClosestPointOnTriangle(const std::array<Vec3, 3>& triangle, Vec3 point) {
    const Vec3 normal = glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
    Vec3 closest = triangle[0];
    bool overFace = true;
    for (int corner = 0; corner < 3; ++corner) {
        const Vec3 from = triangle[corner], to = triangle[(corner + 1) % 3];
        // Positive when the point is on the inner side of this edge. Without area the normal is
        // zero and no edge passes, so the division at the end is never reached.
        if (glm::dot(glm::cross(to - from, point - from), normal) > 0) continue;
        overFace = false;
        const Vec3 onEdge = ClosestPointOnSegment(from, to, point);
        // Near a corner the point can be outside two edges at once, so the nearer result wins.
        if (glm::distance(point, onEdge) < glm::distance(point, closest)) closest = onEdge;
    }
    if (!overFace) return closest;
    // The normal is not of unit length, hence the division by its square. With a normal of length
    // 2 and a point 3 above, 6 / 4 * 2 takes off 3.
    return point - normal * (glm::dot(point - triangle[0], normal) / glm::dot(normal, normal));
}

std::optional<Contact> SweepTriangle(const std::array<Vec3, 3>& triangle, const Sweep& sweep) {
    if (sweep.radius <= 0) return RaycastTriangle(triangle, sweep);
    return SweepConvex(sweep, [&](Vec3 point) { return ClosestPointOnTriangle(triangle, point); });
}

}  // namespace Engine
