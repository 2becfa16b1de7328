#include "engine/navigation/inside_solid.h"

namespace Engine {
namespace {

/// Models are built on round numbers; a probe off them does not run along their edges.
constexpr Vec3 OffTheGrid{0.00137f, 0.00291f, 0.00419f};

/// Whether a line through `point` along an axis leaves more surfaces than it enters, counted
/// separately ahead of the point and behind it.
struct Enclosure {
    bool ahead = false;
    bool behind = false;
};

Enclosure EnclosureAlong(int axis, Vec3 point, std::span<const NavTriangle> triangles) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    const auto area = [&](Vec3 from, Vec3 to) { return from[u] * to[v] - from[v] * to[u]; };
    int ahead = 0, behind = 0;
    for (const NavTriangle& triangle : triangles) {
        const Vec3 a = triangle.a - point, b = triangle.b - point, c = triangle.c - point;
        const Vec3 weights{area(b, c), area(c, a), area(a, b)};
        const int facing = weights.x > 0 ? 1 : -1;
        const Vec3 inward = weights * static_cast<float>(facing);
        if (inward.x <= 0 || inward.y <= 0 || inward.z <= 0) continue;
        if (glm::dot(inward, Vec3{a[axis], b[axis], c[axis]}) > 0) {
            ahead += facing;
        } else {
            behind -= facing;
        }
    }
    return {ahead > 0, behind > 0};
}

}  // namespace

bool IsInsideSolid(Vec3 point, std::span<const NavTriangle> column,
                   std::span<const NavTriangle> level) {
    constexpr int X = 0, Y = 1, Z = 2;
    point += OffTheGrid;
    const auto walledIn = [&](int axis) {
        const Enclosure enclosure = EnclosureAlong(axis, point, level);
        return enclosure.ahead && enclosure.behind;
    };
    return EnclosureAlong(Y, point, column).ahead && walledIn(X) && walledIn(Z);
}

}  // namespace Engine
