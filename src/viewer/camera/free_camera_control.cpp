/*
 * Turns drags, zoom and pans into a wanted view and lets the camera glide after it. The wanted
 * view is cameraTarget, targetDistance and the two angles; currentCameraTarget, distance and the
 * object's own rotation trail behind. In each unlocked frame rotation, zoom and pan are read in
 * that order, and each change is probed for obstacles and corrected before the next is read. The
 * smoothing step comes last and is the one that moves the camera during input. SetCameraView sets
 * both states at once, so a new view starts at rest.
 */
#include "viewer/camera/free_camera_control.h"

#include <limits>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/system/time.h"
#include "viewer/app_environment.h"
#include "viewer/camera/plane_sliding_camera_control.h"
#include "viewer/camera/scene_camera.h"
#include "viewer/touch/pinch_gesture.h"

namespace Viewer {

namespace {

constexpr float FallbackDpi = 96;
constexpr float UprightPitch = 90;  ///< Pitches read above it are taken as negative.
constexpr float FullTurn = 360;
constexpr float ShortestProbe = 1e-5f;
constexpr float ProbeClearance = 0.1f;  ///< Metres beyond the near clip plane.
constexpr float SmallestProbeRadius = 0.3f;
constexpr float SmallestPanSquared = 1e-10f;
constexpr float TargetMarkerRadius = 0.1f;

// Practically any difference counts, so the collision probes are skipped only in frames where the
// value stayed as it was.
bool ChangedAtAll(float before, float after) {
    return std::abs(after - before) > std::numeric_limits<float>::denorm_min();
}

// Brings a pitch read back from a rotation into the signed range of the limits: 350 becomes -10,
// while 30 stays 30.
float SignedPitch(float pitch) { return pitch > UprightPitch ? pitch - FullTurn : pitch; }

float Density() {
    const float dpi = Engine::Use<Engine::Screen>().dpi;
    return dpi > 0 ? dpi : FallbackDpi;
}

Engine::Quat OrbitRotation(float pitch, float yaw) { return Engine::Euler(pitch, yaw, 0); }

}  // namespace

void FreeCameraControl::Awake() {
    Engine::Object& object = GetObject();
    quarnCamera = object.GetComponent<Engine::Camera>();
    sceneCamera = object.GetComponent<SceneCamera>();
    // A separate object serves as the probe, so wanted views can be tried out without moving the
    // camera.
    secondaryTransform = Engine::CreateObject("SceneCamera - Secondary Transform");
    pinchGesture = object.GetOrAddComponent<PinchGesture>();
    planeSlidingCameraControl = object.GetOrAddComponent<PlaneSlidingCameraControl>();
    // The setting can only switch detection off; otherwise the component's own value stands.
    if (AppEnvironment::DisableCameraCollisionDetection) collisionDetectionEnabled = false;
}

void FreeCameraControl::SetCameraView(Engine::Vec3 position, Engine::Vec3 lookAtTarget,
                                      float minDistanceView, float maxDistanceView,
                                      float minVerticalRotationLimit,
                                      float maxVerticalRotationLimit) {
    // Both targets are set, so the view does not glide over from the old point. This and the
    // position must come before InitFromCurrentPosition, which derives the orbit from them.
    cameraTarget = currentCameraTarget = lookAtTarget;
    GetObject().SetPosition(position);
    InitFromCurrentPosition();
    minDistance = minDistanceView;
    maxDistance = maxDistanceView;
    minVerticalRotation = minVerticalRotationLimit;
    maxVerticalRotation = maxVerticalRotationLimit;
}

void FreeCameraControl::InitFromCurrentPosition() {
    Engine::Object& camera = GetObject();
    // Turned first, because the yaw and pitch below are read back from this rotation.
    camera.SetRotation(Engine::LookRotation(currentCameraTarget - camera.Position()));
    targetDistance = distance = glm::distance(camera.Position(), currentCameraTarget);
    const Engine::Vec3 angles = Engine::EulerAngles(camera.Rotation());
    horizontalRotation = angles.y;
    verticalRotation = SignedPitch(angles.x);
}

void FreeCameraControl::SetLocked(bool value) {
    locked = value;
    // The pointer may have moved while input was ignored; without this the first drag would turn
    // the camera by all of that way.
    if (!value) RestartUserInput();
}

void FreeCameraControl::RestartUserInput() {
    lastMousePosition = Engine::Use<Engine::Input>().MousePosition();
    if (planeSlidingCameraControl) planeSlidingCameraControl->RestartUserInput();
}

float FreeCameraControl::PixelsToInches(float pixels) { return pixels / Density(); }

Engine::Vec3 FreeCameraControl::NearestPointOnLine(Engine::Vec3 pointOnLine,
                                                   Engine::Vec3 lineDirection, Engine::Vec3 point,
                                                   float deltaT) {
    const Engine::Vec3 unit = Engine::Normalized(lineDirection);
    // The dot product is the distance along the line to the foot of the perpendicular. For a line
    // through the origin along x, the point (3, 4, 0) and deltaT 1 it gives (4, 0, 0).
    return pointOnLine + unit * (glm::dot(unit, point - pointOnLine) + deltaT);
}

void FreeCameraControl::LateUpdate() {
    // This check also covers UpdateByUserInput, which dereferences the camera without asking
    // again.
    if (!locked && quarnCamera && quarnCamera->Enabled()) UpdateByUserInput();
}

void FreeCameraControl::UpdateByUserInput() {
    const float yawBefore = horizontalRotation;
    const float pitchBefore = verticalRotation;
    const float distanceBefore = targetDistance;
    const Engine::Vec3 targetBefore = cameraTarget;

    ReadRotationInput();
    const bool pitchRead = ChangedAtAll(pitchBefore, verticalRotation);
    const bool yawRead = ChangedAtAll(yawBefore, horizontalRotation);
    if (pitchRead) {
        // Pitch is tried with the old yaw, and yaw below with the old pitch. An obstacle in one
        // direction thus corrects that angle alone, and the other can still turn.
        if (auto stop = GetCameraPositionWithCollisionDetection(yawBefore, verticalRotation,
                                                                targetDistance, cameraTarget)) {
            verticalRotation = SignedPitch(TurnProbe(*stop).x);
        }
    }
    if (yawRead) {
        if (auto stop = GetCameraPositionWithCollisionDetection(horizontalRotation, pitchBefore,
                                                                targetDistance, cameraTarget)) {
            horizontalRotation = TurnProbe(*stop).y;
        }
    }

    ReadZoomInput();
    const bool distanceRead = ChangedAtAll(distanceBefore, targetDistance);
    if (distanceRead) {
        if (auto stop = GetCameraPositionWithCollisionDetection(
                horizontalRotation, verticalRotation, targetDistance, cameraTarget)) {
            TurnProbe(*stop);
            // The new distance runs from the stopping place to the smoothed orbit point, and is
            // held to the view's limits again.
            targetDistance = ClampDistance(glm::distance(*stop, currentCameraTarget));
        }
    }

    if (planeSlidingCameraControl) {
        cameraTarget = planeSlidingCameraControl->ProcessSliding(*quarnCamera, cameraTarget);
    }
    const float panned = glm::dot(cameraTarget - targetBefore, cameraTarget - targetBefore);
    // Compares squared lengths, so a pan shorter than 0.00001 counts as none.
    if (panned >= SmallestPanSquared) {
        if (auto stop = GetCameraPositionWithCollisionDetection(
                horizontalRotation, verticalRotation, targetDistance, cameraTarget)) {
            // Backs the orbit point off by the way that was free, away from the obstacle.
            cameraTarget = targetBefore - (*stop - GetObject().Position());
        }
        RaiseCameraMoved();
    } else if (pitchRead || yawRead || distanceRead) {
        RaiseCameraMoved();
    }

    // Runs without input too, so that the camera finishes its glide after the user lets go.
    SmoothTowardWantedView();
}

void FreeCameraControl::SmoothTowardWantedView() {
    // The share of the remaining way covered in this frame: about 0.17 at 60 frames a second. From
    // 0.1 seconds a frame it is 1, and the clamp keeps a slow frame from overshooting.
    const float step = Engine::Clamp01(Engine::Time::Delta() * Smoothing);
    Engine::Object& camera = GetObject();
    currentCameraTarget = Engine::Lerp(currentCameraTarget, cameraTarget, step);
    // The wanted pitch itself is clamped, so dragging on past a limit builds up nothing to drag
    // back. The minimum must not exceed the maximum, as std::clamp requires.
    verticalRotation = std::clamp(verticalRotation, minVerticalRotation, maxVerticalRotation);
    camera.SetRotation(Engine::Slerp(camera.Rotation(),
                                     OrbitRotation(verticalRotation, horizontalRotation), step));
    distance = std::lerp(distance, targetDistance, step);
    // Derived last from the smoothed target, rotation and distance, which keeps the orbit point in
    // the middle of the view throughout the glide.
    camera.SetPosition(currentCameraTarget - camera.Forward() * distance);
}

void FreeCameraControl::ReadRotationInput() {
    const Engine::Input& input = Engine::Use<Engine::Input>();
    const int touchCount = static_cast<int>(input.Touches().size());
    // Stored before the early return below, so that lifting one of two fingers shows up as a
    // change in the next read.
    const int previous = std::exchange(prevTouchCount, touchCount);
    // Two fingers pan and zoom; they never turn the camera.
    if (touchCount > 1) return;
    // A drag starts anew when the number of fingers changes, the button goes down or Control is
    // released. Measured from the old position, the first movement would make the view jump.
    if (touchCount != previous || input.Pressed(Engine::MouseButton::Left) ||
        input.Released(Engine::Key::LeftControl)) {
        lastMousePosition = input.MousePosition();
    }
    if (!input.Held(Engine::MouseButton::Left) || input.Held(Engine::Key::LeftControl)) return;
    const Engine::Vec2 turn = GetCurrentDeltaDegrees(input.MousePosition() - lastMousePosition);
    horizontalRotation += turn.x;
    verticalRotation += turn.y;
    lastMousePosition = input.MousePosition();
}

Engine::Vec2 FreeCameraControl::GetCurrentDeltaDegrees(Engine::Vec2 currentDeltaPosition) const {
    const float ratio = AppEnvironment::CanvasPixelRatio > 0 ? AppEnvironment::CanvasPixelRatio : 1;
    const float density = Density();
    // Pixels become inches and then degrees: at 96 dots an inch, a ratio of 1 and a speed of 30,
    // 96 pixels to the right add 30 degrees of yaw. The y sign is reversed, so a growing pointer y
    // lowers the pitch.
    return {rotationSpeed * currentDeltaPosition.x / ratio / density,
            rotationSpeed * -currentDeltaPosition.y / ratio / density};
}

void FreeCameraControl::ReadZoomInput() {
    const Engine::Input& input = Engine::Use<Engine::Input>();
    // Exactly two touches are read as a pinch; any other number, three included, falls through to
    // the scroll axis.
    const float amount = input.Touches().size() == 2
                             ? (pinchGesture ? PixelsToInches(pinchGesture->DeltaPinchSize()) : 0)
                             : input.ScrollAxis();
    if (amount == 0) return;
    // The two branches are reciprocal, so equal steps in and out cancel: at a zoom speed of 0.5,
    // an amount of 1 takes a distance of 6 to 4, and -1 takes it back to 6. The factor stays above
    // zero either way.
    const float factor = amount > 0 ? 1 / (amount * zoomSpeed + 1) : 1 - amount * zoomSpeed;
    targetDistance = ClampDistance(factor * targetDistance);
}

float FreeCameraControl::ClampDistance(float value) const {
    if (minDistance > 0 && value < minDistance) return minDistance;
    if (maxDistance > 0 && value > maxDistance) return maxDistance;
    return value;
}

std::optional<Engine::Vec3> FreeCameraControl::GetCameraPositionWithCollisionDetection(
    float defHorizontalRotation, float defVerticalRotation, float defTargetDistance,
    Engine::Vec3 defCameraTarget) {
    if (!collisionDetectionEnabled || !secondaryTransform) return std::nullopt;
    Engine::Object& probe = *secondaryTransform;
    probe.SetRotation(OrbitRotation(defVerticalRotation, defHorizontalRotation));
    const Engine::Vec3 wanted = defCameraTarget - probe.Forward() * defTargetDistance;
    probe.SetPosition(wanted);
    // The cast starts where the camera really stands, which during a glide is not yet the
    // previously wanted view.
    const Engine::Vec3 start = GetObject().Position();
    const float length = glm::distance(wanted, start);
    // Keeps the division below away from a length of zero, which would give the ray no direction.
    if (length <= ShortestProbe) return std::nullopt;
    const Engine::Ray ray{start, (wanted - start) / length};
    const float radius = ProbeRadius();
    const auto hit = Engine::Physics::SphereCast(ray, radius, length, collisionLayerMask);
    if (!hit) return std::nullopt;
    // The centre of the sphere as it touches the surface: with a radius of 0.3 and a wall at x = 2
    // facing -x, the camera stops at x = 1.7.
    return hit->point + hit->normal * radius;
}

Engine::Vec3 FreeCameraControl::TurnProbe(Engine::Vec3 position) {
    Engine::Object& probe = *secondaryTransform;  // There is one: the probe hit.
    probe.SetPosition(position);
    probe.SetRotation(Engine::LookRotation(currentCameraTarget - position));
    return Engine::EulerAngles(probe.Rotation());
}

float FreeCameraControl::ProbeRadius() const {
    const float nearClip = quarnCamera ? quarnCamera->nearClip : 0;
    // Keeps the near clip plane from cutting into a wall: a near clip of 0.05 gives the minimum of
    // 0.3, one of 0.5 gives 0.6.
    return std::max(nearClip + ProbeClearance, SmallestProbeRadius);
}

void FreeCameraControl::RaiseCameraMoved() const {
    if (sceneCamera) sceneCamera->OnCameraMoved();
}

void FreeCameraControl::OnDrawGizmos(Engine::Gizmos& gizmos) {
    const Engine::Vec3 camera = GetObject().Position();
    gizmos.color = Engine::Colors::Green;
    gizmos.DrawSphere(currentCameraTarget, TargetMarkerRadius);
    gizmos.DrawLine(camera, currentCameraTarget);
    // Drawn with the radius the collision cast uses, so it shows the room the camera needs.
    gizmos.DrawWireSphere(camera, ProbeRadius());
}

}  // namespace Viewer
