#pragma once

#include "engine/render/gizmos.h"
#include "engine/scene/object.h"

namespace Viewer {

/// One view of the scene: its object's position is the point looked at, `CameraPosition` the
/// place the camera looks from, and the limits hold for the orbit while the view is active.
class CameraTarget final : public Engine::Component, public Engine::GizmoSource {
public:
    bool sceneDefault = false;
    float minDistance = 0;         ///< Metres from the point looked at; 0 is no limit.
    float maxDistance = 0;         ///< The same.
    float minVerticalLimit = -70;  ///< Degrees of pitch.
    float maxVerticalLimit = 70;   ///< The same.
    Engine::Ref<Engine::Object> cameraPosition;  ///< Every target used as a view has one.

    bool SceneDefault() const { return sceneDefault; }
    float MinDistance() const { return minDistance; }
    float MaxDistance() const { return maxDistance; }
    float MinVerticalLimit() const { return minVerticalLimit; }
    float MaxVerticalLimit() const { return maxVerticalLimit; }
    /// Null only in a scene that was put together wrongly.
    Engine::Object* CameraPosition() const { return cameraPosition.Get(); }
    Engine::Object& Target() const { return GetObject(); }

    /// Of the loaded scenes' targets in find order, the first marked as the scene's default, else
    /// the first; null when there is none.
    static CameraTarget* FindSceneDefaultCameraTarget();

    void OnDrawGizmos(Engine::Gizmos& gizmos) override;
};

}  // namespace Viewer
