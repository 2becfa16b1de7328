#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace Viewer {

/// Gives a whole object tree one look: an authoring aid for trying a shape or a material on every
/// part of a model at once.
class MeshSwitcher final : public Engine::Component {
public:
    std::shared_ptr<const Engine::Mesh> mesh;
    std::shared_ptr<Engine::Material> material;

    /// Every mesh renderer of its object and of its active children takes `mesh` and then
    /// `material`, shared, not copied.
    void SwitchMesh();
};

}  // namespace Viewer
