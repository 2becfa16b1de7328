#include "viewer/tools/collider_visualizer_manager.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "viewer/app_environment.h"
#include "viewer/tools/collider_shape.h"

namespace Viewer {
namespace {

void Visualize(Engine::LayerMask layers, const std::shared_ptr<const Engine::Material>& material) {
    // Found first, so that the shapes that this adds are not taken for colliders themselves.
    for (const Engine::Collider* collider : Engine::FindAll<Engine::Collider>()) {
        if (layers.Contains(collider->GetObject().GetLayer()))
            AddColliderShape(*collider, material);
    }
}

}  // namespace

void ColliderVisualizerManager::Init() {
    // The models go first, so that the shapes made next stay in sight.
    if (AppEnvironment::HideModel) {
        for (Engine::MeshRenderer* renderer : Engine::FindAll<Engine::MeshRenderer>())
            renderer->SetEnabled(false);
    }
    if (AppEnvironment::ShowFlagColliders) Visualize(flagCollidersLayerMask, flagCollidersMaterial);
    if (AppEnvironment::ShowCameraColliders)
        Visualize(cameraCollidersLayerMask, cameraCollidersMaterial);
}

}  // namespace Viewer
