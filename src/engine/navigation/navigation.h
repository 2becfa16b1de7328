#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace Engine {

/// Gives a scene its navigation mesh, which lies in world space wherever the object is.
class NavMeshSurface final : public Component {
public:
    std::shared_ptr<const NavMesh> mesh;
};

/// Queries over the meshes of every active surface. Paths do not lead from one mesh to another.
namespace Navigation {

/// The nearest point of any mesh, if one is within `radius`.
std::optional<Vec3> SamplePosition(Vec3 point, float radius);

NavPathStatus CalculatePath(Vec3 from, Vec3 to, NavPath& path);

/// The mesh nearest to `point`, within `NavMesh::PathReach`; or null.
const NavMesh* MeshAt(Vec3 point);

}  // namespace Navigation

}  // namespace Engine
