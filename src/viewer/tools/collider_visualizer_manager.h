#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace Viewer {

/// Shows, at the host's request, what the viewer's flags and camera collide with, which nothing
/// draws otherwise: it hides the models and gives each collider of the chosen layers a visible
/// shape, named "ColliderVisualization", at the top of the collider's scene.
class ColliderVisualizerManager final : public Engine::Component {
public:
    Engine::LayerMask flagCollidersLayerMask;
    /// Each shape gets a copy; without one it is plain white.
    std::shared_ptr<const Engine::Material> flagCollidersMaterial;
    Engine::LayerMask cameraCollidersLayerMask;
    std::shared_ptr<const Engine::Material> cameraCollidersMaterial;

    /// Reads `AppEnvironment::HideModel`, `ShowFlagColliders` and `ShowCameraColliders` now. Each
    /// call adds another set of shapes; a later `HideModel` hides the earlier ones too.
    void Init();
};

}  // namespace Viewer
