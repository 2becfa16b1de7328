/*
 * Hands each part of a mesh to the draw list with its material and the object's world matrix. A
 * renderer without a mesh or materials draws nothing.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace Engine {

std::shared_ptr<Material> MeshRenderer::FirstMaterial() const {
    return materials.empty() ? nullptr : materials.front();
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    // Also grows an empty list, and drops further materials so that `Draw` falls back on this one
    // for every part.
    materials.resize(1);
    materials.front() = std::move(material);
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->LocalBounds().Transformed(GetObject().WorldMatrix()) : Bounds{};
}

void MeshRenderer::Draw(DrawList& list) {
    if (!mesh || materials.empty()) return;
    const std::vector<MeshPart>& parts = mesh->Data().parts;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // With two materials, four parts take numbers 0, 1, 1 and 1. A null material skips its
        // part only.
        if (const auto& material = materials[std::min(i, materials.size() - 1)])
            list.AddMesh(*mesh, parts[i], *material, GetObject().WorldMatrix(), castsShadows);
    }
}

MeshRenderer& AddMesh(Object& object, std::shared_ptr<const Mesh> mesh,
                      std::shared_ptr<Material> material) {
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetMaterial(std::move(material));
    return renderer;
}

}  // namespace Engine
