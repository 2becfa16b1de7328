#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/render/gizmos.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace Engine {
class Camera;
class Object;
}  // namespace Engine

namespace Viewer {

class PinchGesture;
class PlaneSlidingCameraControl;
class SceneCamera;

/// The user's camera: its object orbits a point, turned by a mouse drag or one finger, zoomed by
/// the wheel or a pinch, and panned by `PlaneSlidingCameraControl`. Every change is smoothed,
/// and a sphere cast keeps the camera out of the colliders on `collisionLayerMask`. It runs after
/// all per-frame updates, while it is not locked and its camera is enabled, and raises the
/// `SceneCamera`'s `CameraMoved` in each frame in which input changed the view.
class FreeCameraControl final : public Engine::Component, public Engine::GizmoSource {
public:
    bool collisionDetectionEnabled = true;
    /// Empty: the camera passes through everything.
    Engine::LayerMask collisionLayerMask = Engine::LayerMask::Nothing();

    /// Stands the camera at `position` looking at `lookAtTarget` and takes the limits of the new
    /// view: distances in metres, 0 or less for none, and pitch in degrees. Neither the distance
    /// nor the pitch is clamped until the next step.
    void SetCameraView(Engine::Vec3 position, Engine::Vec3 lookAtTarget, float minDistanceView,
                       float maxDistanceView, float minVerticalRotationLimit,
                       float maxVerticalRotationLimit);
    /// Takes the orbit from where the camera stands, turning it to the point it orbits.
    void InitFromCurrentPosition();

    /// While set, all input is ignored. Clearing it starts the next drag from the pointer as it
    /// is, without a jump.
    bool Locked() const { return locked; }
    void SetLocked(bool value);
    void RestartUserInput();

    bool CollisionDetectionEnabled() const { return collisionDetectionEnabled; }
    void SetCollisionDetectionEnabled(bool value) { collisionDetectionEnabled = value; }
    /// The smoothed point that the camera looks at.
    Engine::Vec3 CurrentCameraTarget() const { return currentCameraTarget; }

    /// By the screen's density, 96 dots an inch when it reports none.
    static float PixelsToInches(float pixels);
    /// The point of the line through `pointOnLine` along the unit `lineDirection` nearest to
    /// `point`, moved `deltaT` further along it.
    static Engine::Vec3 NearestPointOnLine(Engine::Vec3 pointOnLine, Engine::Vec3 lineDirection,
                                           Engine::Vec3 point, float deltaT);

    void OnDrawGizmos(Engine::Gizmos& gizmos) override;

private:
    static constexpr float Smoothing = 10;  ///< The part of the way a second.

    void Awake() override;
    void LateUpdate() override;

    void UpdateByUserInput();
    void ReadRotationInput();
    void ReadZoomInput();
    /// Degrees of yaw (x) and pitch (y) for a pointer movement in pixels.
    Engine::Vec2 GetCurrentDeltaDegrees(Engine::Vec2 currentDeltaPosition) const;
    /// Where the camera would stop on its way to the wanted view, or none when nothing is in the
    /// way. The probe object is left turned and placed at the wanted view.
    std::optional<Engine::Vec3> GetCameraPositionWithCollisionDetection(
        float defHorizontalRotation, float defVerticalRotation, float defTargetDistance,
        Engine::Vec3 defCameraTarget);
    /// Stands the probe at `position` looking at the orbit point; gives its (pitch, yaw, roll).
    Engine::Vec3 TurnProbe(Engine::Vec3 position);
    float ProbeRadius() const;
    float ClampDistance(float value) const;
    void SmoothTowardWantedView();
    void RaiseCameraMoved() const;

    float rotationSpeed = 30;  ///< Degrees an inch of pointer travel.
    float zoomSpeed = 0.5f;    ///< The strength of an inch of pinch or a unit of scroll.
    float minVerticalRotation = 5;
    float maxVerticalRotation = 70;
    float minDistance = 0;
    float maxDistance = 0;
    Engine::Vec3 cameraTarget{0};
    Engine::Vec3 currentCameraTarget{0};
    float targetDistance = 0;
    float distance = 0;
    float horizontalRotation = 0;
    float verticalRotation = 0;  ///< From −270 to 90.
    int prevTouchCount = 0;
    Engine::Vec2 lastMousePosition{0};
    bool locked = false;
    Engine::Ref<Engine::Camera> quarnCamera;
    Engine::Ref<PinchGesture> pinchGesture;
    Engine::Ref<PlaneSlidingCameraControl> planeSlidingCameraControl;
    Engine::Ref<SceneCamera> sceneCamera;
    Engine::Ref<Engine::Object> secondaryTransform;
};

}  // namespace Viewer
