#pragma once

#include <memory>

#include "engine/render/material.h"

namespace Engine {
class Collider;
}

namespace Viewer {

/// Gives `collider` a visible shape as large as the collider, at the top of its scene, wearing a
/// copy of `material`. A box, a sphere and a capsule take the scale of their own object alone, as
/// a shape of their kind; a mesh shows its triangles where they stand. Nothing for other kinds.
void AddColliderShape(const Engine::Collider& collider,
                      const std::shared_ptr<const Engine::Material>& material);

}  // namespace Viewer
