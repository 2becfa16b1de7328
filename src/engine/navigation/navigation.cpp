/*
 * Answers queries over several meshes by asking each surface in turn and keeping the nearest hit.
 * A path is searched only on the mesh nearest to its start.
 */
#include "engine/navigation/navigation.h"

#include "engine/scene/find.h"

namespace Engine::Navigation {
namespace {

struct Nearest {
    const NavMesh* mesh = nullptr;
    std::optional<Vec3> point;
};

Nearest FindNearest(Vec3 point, float radius) {
    Nearest nearest;
    ForEach<NavMeshSurface>([&](const NavMeshSurface& surface) {
        const auto found =
            surface.mesh ? surface.mesh->SamplePosition(point, radius) : std::nullopt;
        if (!found) return;
        nearest = {surface.mesh.get(), found};
        // Later surfaces must come at least as near: after a hit at 0.5, a search of radius 2 goes
        // on with 0.5.
        radius = glm::distance(point, *found);
    });
    return nearest;
}

}  // namespace

std::optional<Vec3> SamplePosition(Vec3 point, float radius) {
    return FindNearest(point, radius).point;
}

const NavMesh* MeshAt(Vec3 point) { return FindNearest(point, NavMesh::PathReach).mesh; }

NavPathStatus CalculatePath(Vec3 from, Vec3 to, NavPath& path) {
    if (const NavMesh* mesh = MeshAt(from)) return mesh->CalculatePath(from, to, path);
    path.corners.clear();
    return path.status = NavPathStatus::Invalid;
}

}  // namespace Engine::Navigation
