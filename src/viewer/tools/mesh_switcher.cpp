/*
 * Gathers the tree's mesh renderers once, then goes over them twice, so all hold the new mesh
 * before any material is set.
 */
#include "viewer/tools/mesh_switcher.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace Viewer {

void MeshSwitcher::SwitchMesh() {
    const auto renderers = GetObject().GetComponentsInChildren<Engine::MeshRenderer>();
    for (Engine::MeshRenderer* renderer : renderers) renderer->mesh = mesh;
    for (Engine::MeshRenderer* renderer : renderers) renderer->SetMaterial(material);
}

}  // namespace Viewer
