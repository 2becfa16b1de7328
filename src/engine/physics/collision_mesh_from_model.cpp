/*
 * Flattens a model's nodes into one list of triangles, in the space of the model, and makes a
 * collision mesh of it. Decoding a file first reads the model and then takes the same path.
 */
#include "engine/physics/collision_mesh.h"
#include "engine/render/model.h"

namespace Engine {

std::shared_ptr<CollisionMesh> CollisionMesh::Decode(const std::filesystem::path& file) {
    return From(*Model::Decode(file));
}

std::shared_ptr<CollisionMesh> CollisionMesh::From(const Model& model) {
    std::vector<Triangle> triangles;
    std::vector<Mat4> placements;
    for (const Model::Node& node : model.nodes) {
        Mat4 placement = ComposeMatrix(node.position, node.rotation, node.scale);
        // The parent's placement is looked up by index, so a parent must come before its children
        // in the list.
        if (node.parent != Model::NoParent) placement = placements[node.parent] * placement;
        // Nodes without a mesh are recorded too, or the indices would no longer match.
        placements.push_back(placement);
        if (!node.mesh) continue;

        const MeshData& data = node.mesh->Data();
        const auto corner = [&](std::size_t index) {
            return MultiplyPoint(placement, data.positions[data.indices[index]]);
        };
        // Left-over indices are dropped: 7 of them give two triangles.
        for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
            triangles.push_back({corner(i), corner(i + 1), corner(i + 2)});
        }
    }
    return std::make_shared<CollisionMesh>(std::move(triangles));
}

}  // namespace Engine
