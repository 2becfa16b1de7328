/*
 * Turns the movement of two fingers or of the mouse into a shift of the orbit point handed in.
 * Touch and mouse each supply a pair of screen points, from and to; `Slide` casts both onto the
 * same plane and subtracts the difference. The touch path takes its earlier point from the
 * gesture, while the mouse path keeps its own in `lastScreenPoint`. The result is returned, not
 * applied, so the caller has to move the camera by it.
 */
#include "viewer/camera/plane_sliding_camera_control.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "viewer/touch/two_finger_gesture.h"

namespace Viewer {

namespace {

bool PansWithMouse(const Engine::Input& input) {
    return input.Held(Engine::MouseButton::Right) ||
           (input.Held(Engine::MouseButton::Left) && input.Held(Engine::Key::LeftControl));
}

// Pressing Control counts as a start too, since the primary button may already be down when it
// makes a drag into a pan.
bool MousePanStarts(const Engine::Input& input) {
    return input.Pressed(Engine::MouseButton::Right) ||
           (input.Pressed(Engine::MouseButton::Left) && input.Held(Engine::Key::LeftControl)) ||
           input.Pressed(Engine::Key::LeftControl);
}

}  // namespace

void PlaneSlidingCameraControl::Awake() {
    twoFingerGesture = GetObject().GetOrAddComponent<TwoFingerGesture>();
}

Engine::Vec3 PlaneSlidingCameraControl::ProcessSliding(const Engine::Camera& camera,
                                                       Engine::Vec3 cameraTarget) {
    return Engine::Use<Engine::Input>().Touches().size() >= 2
               ? ProcessTouchInputSliding(camera, cameraTarget)
               : ProcessMouseInputSliding(camera, cameraTarget);
}

std::optional<Engine::Vec3> PlaneSlidingCameraControl::GetSlidingPlaneIntersectionPoint(
    Engine::Vec2 screenPoint, const Engine::Camera& camera, Engine::Vec3 planePoint) {
    const Engine::Vec3 normal = Engine::Normalized(camera.GetObject().Forward());
    const Engine::Ray ray = camera.ScreenPointToRay(screenPoint);
    const float along = glm::dot(normal, ray.direction);
    // A ray along the plane would divide by zero below.
    if (along == 0) return std::nullopt;
    // Solves for the length along the ray: with the plane 10 units ahead and a ray whose `along`
    // is 0.5, it is 10 / 0.5 = 20.
    const float distance = (glm::dot(normal, planePoint) - glm::dot(normal, ray.origin)) / along;
    if (distance <= 0) return std::nullopt;
    return ray.PointAt(distance);
}

void PlaneSlidingCameraControl::RestartUserInput() {
    lastScreenPoint = Engine::Use<Engine::Input>().MousePosition();
}

Engine::Vec3 PlaneSlidingCameraControl::ProcessTouchInputSliding(const Engine::Camera& camera,
                                                                 Engine::Vec3 cameraTarget) {
    if (!twoFingerGesture) return cameraTarget;
    const Engine::Vec2 center = twoFingerGesture->PinchCenter();
    return Slide(camera, cameraTarget, center - twoFingerGesture->DeltaPinchCenter(), center);
}

Engine::Vec3 PlaneSlidingCameraControl::ProcessMouseInputSliding(const Engine::Camera& camera,
                                                                 Engine::Vec3 cameraTarget) {
    const Engine::Input& input = Engine::Use<Engine::Input>();
    const Engine::Vec2 pointer = input.MousePosition();
    // `lastScreenPoint` is not kept up between pans, so without this the first frame would pan by
    // all the pointer's movement since the last one. This has to come before the points are
    // compared.
    if (MousePanStarts(input)) lastScreenPoint = pointer;
    if (!PansWithMouse(input)) return cameraTarget;
    const Engine::Vec2 from = lastScreenPoint;
    lastScreenPoint = pointer;
    return Slide(camera, cameraTarget, from, pointer);
}

Engine::Vec3 PlaneSlidingCameraControl::Slide(const Engine::Camera& camera,
                                              Engine::Vec3 cameraTarget, Engine::Vec2 from,
                                              Engine::Vec2 to) {
    const std::optional<Engine::Vec3> before =
        GetSlidingPlaneIntersectionPoint(from, camera, cameraTarget);
    const std::optional<Engine::Vec3> after =
        GetSlidingPlaneIntersectionPoint(to, camera, cameraTarget);
    // A point off the plane would read as a jump to or from some unrelated place.
    if (!before || !after) return cameraTarget;
    // The orbit point moves against the drag: if the plane point under the pointer goes from x = 1
    // to x = 3, the target moves by -2.
    return cameraTarget - (*after - *before);
}

}  // namespace Viewer
