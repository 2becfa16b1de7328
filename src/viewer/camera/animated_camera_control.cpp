/*
 * Moves the camera between two stored views, driven by one easing from 0 to 1. A request picks the
 * path by the size of the turn, and Store records both ends and restarts the easing. LateUpdate
 * then places and turns the camera in each frame until the easing ends, after which the camera is
 * no longer touched.
 */
#include "viewer/camera/animated_camera_control.h"

#include "engine/math/rotation.h"
#include "engine/scene/object.h"
#include "viewer/camera/sphere_interpolation.h"

namespace Viewer {

void AnimatedCameraControl::SetCameraView(Engine::Vec3 position, Engine::Vec3 lookAtTarget,
                                          Engine::Vec3 currentLookAt) {
    const Engine::Vec3 lookFrom = Flying() ? internalLookAt : currentLookAt;
    const float turn = Engine::Angle(lookAtTarget - position, GetObject().Forward());
    // Exactly 90 degrees already takes the sphere: facing +z, a new view towards +x flies round,
    // one 45 degrees off goes straight.
    if (turn >= SphericalTurn) {
        SetCameraViewSpherical(position, lookAtTarget, lookFrom);
    } else {
        SetCameraViewDefault(position, lookAtTarget, lookFrom);
    }
}

void AnimatedCameraControl::SetCameraViewDefault(Engine::Vec3 position, Engine::Vec3 lookAtTarget,
                                                 Engine::Vec3 currentLookAt) {
    Store(position, lookAtTarget, currentLookAt, AnimationType::Default);
}

void AnimatedCameraControl::SetCameraViewSpherical(Engine::Vec3 position, Engine::Vec3 lookAtTarget,
                                                   Engine::Vec3 currentLookAt) {
    Store(position, lookAtTarget, currentLookAt, AnimationType::Spherical);
}

void AnimatedCameraControl::Store(Engine::Vec3 position, Engine::Vec3 lookAtTarget,
                                  Engine::Vec3 currentLookAt, AnimationType type) {
    // Taken from the object itself, so a flight that interrupts another goes on from where the
    // camera is.
    startPosition = GetObject().Position();
    endPosition = position;
    startLookAt = currentLookAt;
    endLookAt = lookAtTarget;
    animationType = type;
    animationEasing.Start(0, 1, Duration, Glidework::EasingType::OutCubic);
}

void AnimatedCameraControl::LateUpdate() {
    if (!animationEasing.Running()) return;
    const float progress = animationEasing.Update();
    Engine::Object& camera = GetObject();
    camera.SetPosition(
        animationType == AnimationType::Spherical
            ? SphereInterpolation::InterpolateOnSphere(startPosition, endPosition, progress)
            : Engine::Lerp(startPosition, endPosition, progress));
    internalLookAt = Engine::Lerp(startLookAt, endLookAt, progress);
    // The position has to be set first, as the direction runs from the camera's new place to the
    // look point.
    camera.SetRotation(Engine::LookRotation(internalLookAt - camera.Position()));
}

}  // namespace Viewer
