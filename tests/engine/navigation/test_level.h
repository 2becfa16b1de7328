/*
 * Collects triangles for a navigation bake through chained calls, each of which returns the level
 * itself. Floors and blocks are built from Sheet, and Bake turns the collected triangles into a
 * loaded mesh without changing them.
 */
#pragma once

#include "engine/math/geometry.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_baker.h"

namespace Engine {

struct TestLevel {
    std::vector<NavTriangle> triangles;

    /// A parallelogram that faces along cross(u, v).
    TestLevel& Sheet(Vec3 corner, Vec3 u, Vec3 v, bool walkable) {
        triangles.push_back({corner, corner + u, corner + u + v, walkable});
        triangles.push_back({corner, corner + u + v, corner + v, walkable});
        return *this;
    }

    TestLevel& Floor(Vec3 center, float side) {
        // The edges go z first and then x, because cross(z, x) points up.
        return Sheet(center - Vec3{side / 2, 0, side / 2}, {0, 0, side}, {side, 0, 0}, true);
    }

    TestLevel& Block(Vec3 min, Vec3 max) {
        const glm::mat3 edges{ComposeMatrix({}, NoRotation, max - min)};
        for (int axis = 0; axis < 3; ++axis) {
            // The cyclic order makes cross(u, v) point along the axis; swapping them for the face
            // at min turns that one outward too.
            const Vec3 u = edges[(axis + 1) % 3], v = edges[(axis + 2) % 3];
            Sheet(min, v, u, false).Sheet(min + edges[axis], u, v, false);
        }
        return *this;
    }

    std::shared_ptr<NavMesh> Bake() const {
        return std::make_shared<NavMesh>(BakeNavMesh(triangles));
    }
};

}  // namespace Engine
