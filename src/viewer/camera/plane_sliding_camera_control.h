#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Engine {
class Camera;
}

namespace Viewer {

class TwoFingerGesture;

/// Pans an orbit by sliding its point over the plane through it that faces the camera, so that
/// the scene point under the pointer, or under two fingers, stays under it. The mouse pans with
/// the secondary button or with Control and the primary button.
class PlaneSlidingCameraControl final : public Engine::Component {
public:
    /// The orbit point moved by this frame's pan: by touch with two or more fingers, else by the
    /// mouse. A frame in which either screen point misses the plane does not pan.
    Engine::Vec3 ProcessSliding(const Engine::Camera& camera, Engine::Vec3 cameraTarget);

    /// The point of the plane through `planePoint` facing `camera` under a screen point in
    /// pixels; none when the ray runs along the plane or meets it only behind its start.
    static std::optional<Engine::Vec3> GetSlidingPlaneIntersectionPoint(
        Engine::Vec2 screenPoint, const Engine::Camera& camera, Engine::Vec3 planePoint);

    /// Starts the next mouse pan from where the pointer is now.
    void RestartUserInput();

private:
    void Awake() override;
    Engine::Vec3 ProcessTouchInputSliding(const Engine::Camera& camera, Engine::Vec3 cameraTarget);
    Engine::Vec3 ProcessMouseInputSliding(const Engine::Camera& camera, Engine::Vec3 cameraTarget);
    static Engine::Vec3 Slide(const Engine::Camera& camera, Engine::Vec3 cameraTarget,
                              Engine::Vec2 from, Engine::Vec2 to);

    Engine::Vec2 lastScreenPoint{0};
    Engine::Ref<TwoFingerGesture> twoFingerGesture;
};

}  // namespace Viewer
