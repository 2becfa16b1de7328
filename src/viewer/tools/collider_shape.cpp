#include "viewer/tools/collider_shape.h"

#include <algorithm>

#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace Viewer {
namespace {

using namespace Engine;

constexpr const char* ShapeName = "ColliderVisualization";

/// The collider's triangles as a mesh in its object's own space.
std::shared_ptr<const Mesh> MeshOf(const CollisionMesh& collision) {
    MeshData data;
    for (const CollisionMesh::Triangle& triangle : collision.Triangles()) {
        for (const Vec3& corner : triangle) {
            data.indices.push_back(static_cast<std::uint32_t>(data.positions.size()));
            data.positions.push_back(corner);
        }
    }
    return std::make_shared<Mesh>(std::move(data));
}

struct Shape {
    std::shared_ptr<const Mesh> mesh;
    Vec3 scale{1};
};

/// The primitive shapes are centred on the origin, as the collider's world bounds are on it.
std::optional<Shape> ConvexShapeOf(const Collider& collider) {
    const Vec3 own = collider.GetObject().LocalScale();
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider))
        return Shape{Primitives::Box(), box->size * own};
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
        return Shape{Primitives::Sphere(), Vec3{2 * sphere->radius * own.x}};
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        // The cylinder is 2 tall and 1 across.
        const float across = 2 * capsule->radius * std::max(own.x, own.z);
        return Shape{Primitives::Cylinder(), {across, capsule->height * own.y / 2, across}};
    }
    return std::nullopt;
}

}  // namespace

void AddColliderShape(const Collider& collider, const std::shared_ptr<const Material>& material) {
    const Object& owner = collider.GetObject();
    const auto* meshCollider = dynamic_cast<const MeshCollider*>(&collider);
    const std::optional<Shape> convex = ConvexShapeOf(collider);
    if (!convex && !(meshCollider && meshCollider->mesh)) return;

    Object& shape = owner.GetScene().Root().AddChild(ShapeName);
    if (convex) {
        shape.SetWorldPose({collider.WorldBounds().Center(), owner.Rotation()});
        shape.SetLocalScale(convex->scale);
    } else {
        // A mesh stands where its object puts it, with the whole of the object's scale.
        shape.SetWorldPose(owner.WorldPose());
        shape.SetLocalScale(owner.WorldScale());
    }
    std::shared_ptr<Material> look = material ? material->Copy() : Material::Lit(Colors::White);
    // Collision holds from both sides, so a surface seen from behind must show too.
    if (meshCollider) look->doubleSided = true;
    AddMesh(shape, convex ? convex->mesh : MeshOf(*meshCollider->mesh), std::move(look));
}

}  // namespace Viewer
