/*
 * Walks the flat node list once, front to back, to build scene objects, matrices or bounds. A
 * parent index must point to an earlier node, since `at` throws on one not yet reached.
 */
#include "engine/render/model.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace Engine {

void Model::Place(Object& parent) const {
    std::vector<Object*> placed;
    for (const Node& node : nodes) {
        Object& above = node.parent == NoParent ? parent : *placed.at(node.parent);
        // Groups are stored too, before the mesh test, so that `placed[i]` stays the object of
        // `nodes[i]`.
        Object& object = *placed.emplace_back(&above.AddChild(node.name));
        object.SetLocalPose({node.position, node.rotation});
        object.SetLocalScale(node.scale);
        if (!node.mesh) continue;
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.mesh = node.mesh;
        renderer.materials = node.materials;
    }
}

std::vector<Mat4> Model::NodeMatrices() const {
    std::vector<Mat4> matrices;
    for (const Node& node : nodes) {
        const Mat4 local = ComposeMatrix(node.position, node.rotation, node.scale);
        // A parent's matrix already holds its own ancestors, so one product reaches the model's
        // space.
        matrices.push_back(node.parent == NoParent ? local : matrices.at(node.parent) * local);
    }
    return matrices;
}

Bounds Model::LocalBounds() const {
    const std::vector<Mat4> matrices = NodeMatrices();
    // Without a mesh this is returned as it was made.
    Bounds bounds;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].mesh) bounds.Include(nodes[i].mesh->LocalBounds().Transformed(matrices[i]));
    }
    return bounds;
}

}  // namespace Engine
