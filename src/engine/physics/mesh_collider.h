#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/collision_mesh.h"

namespace Engine {

/// A surface of triangles. It has no inside, so it cannot be a trigger.
class MeshCollider final : public Collider {
public:
    std::shared_ptr<const CollisionMesh> mesh;  ///< Without one, nothing hits it.

    Bounds WorldBounds() const override;
    Vec3 ClosestPoint(Vec3 point) const override;
    std::optional<Contact> Cast(const Sweep& sweep) const override;
    bool Overlaps(const RoundedBox& shape) const override;
};

}  // namespace Engine
