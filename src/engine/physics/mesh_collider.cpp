/*
 * Passes queries on to the shared collision mesh together with the object's current world matrix.
 * Without a mesh, casts and overlaps find nothing.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/scene/object.h"

namespace Engine {

Bounds MeshCollider::WorldBounds() const {
    return mesh ? mesh->LocalBounds().Transformed(GetObject().WorldMatrix()) : Bounds{};
}

Vec3 MeshCollider::ClosestPoint(Vec3 point) const {
    const Bounds bounds = WorldBounds();
    if (bounds.Empty()) return GetObject().Position();
    // The point is usually close by, so look near it before looking through the whole mesh.
    constexpr int Widenings = 4;
    constexpr float Growth = 4;
    // Zero for a point inside the bounds.
    const float toBounds = glm::distance(point, glm::clamp(point, bounds.min, bounds.max));
    for (int step = -Widenings; step <= 0; ++step) {
        // The margin grows from 1/256 of the diagonal to all of it: for a diagonal of 10, about
        // 0.04, 0.16, 0.63, 2.5 and 10. The last step takes in the whole box. The first find is
        // final, since anything nearer would lie within the same distance.
        const float within = toBounds + glm::length(bounds.Size()) * std::pow(Growth, step);
        const auto closest = mesh->ClosestPoint(GetObject().WorldMatrix(), point, within);
        if (closest) return *closest;
    }
    // Reached, for example, when the object's scale flattens the mesh and the search finds
    // nothing.
    return bounds.Center();
}

std::optional<Contact> MeshCollider::Cast(const Sweep& sweep) const {
    return mesh ? mesh->Cast(GetObject().WorldMatrix(), sweep) : std::nullopt;
}

bool MeshCollider::Overlaps(const RoundedBox& shape) const {
    return mesh && mesh->Overlaps(GetObject().WorldMatrix(), shape);
}

}  // namespace Engine
