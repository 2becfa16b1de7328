#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine {

/// Shows a mesh at its object.
class MeshRenderer final : public Drawable {
public:
    std::shared_ptr<const Mesh> mesh;
    /// One for each part of the mesh; the last one serves any further parts.
    std::vector<std::shared_ptr<Material>> materials;
    bool castsShadows = true;

    /// The first material, or none.
    std::shared_ptr<Material> FirstMaterial() const;
    /// Gives every part this material.
    void SetMaterial(std::shared_ptr<Material> material);

    Bounds WorldBounds() const;

    void Draw(DrawList& list) override;
};

/// Gives an object a renderer of one mesh and one material.
MeshRenderer& AddMesh(Object& object, std::shared_ptr<const Mesh> mesh,
                      std::shared_ptr<Material> material);

}  // namespace Engine
