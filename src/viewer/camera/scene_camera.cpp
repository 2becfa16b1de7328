/*
 * Moves the view to a camera target, either at once or through a routine that locks the orbit,
 * starts the flight, waits it out and then hands the orbit the final view. `Init` has to come
 * first, because it fills the component references the other methods use and skip when empty.
 * `flight` holds the routine of the latest animated request, and each new request stops it before
 * anything else.
 */
#include "viewer/camera/scene_camera.h"

#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"
#include "viewer/camera/animated_camera_control.h"
#include "viewer/camera/camera_target.h"
#include "viewer/camera/free_camera_control.h"

namespace Viewer {

SceneCamera* SceneCamera::Instance() { return Engine::Find<SceneCamera>(); }

void SceneCamera::Init() {
    const Engine::Object& object = GetObject();
    quarnCamera = object.GetComponent<Engine::Camera>();
    audioListener = object.GetComponent<Engine::AudioListener>();
    freeCameraControl = object.GetComponent<FreeCameraControl>();
    animatedCameraControl = object.GetComponent<AnimatedCameraControl>();
    if (CameraTarget* target = CameraTarget::FindSceneDefaultCameraTarget()) {
        SetCameraTarget(*target, false);
    }
}

void SceneCamera::SetCameraTarget(CameraTarget& cameraTarget, bool animated) {
    // A routine left waiting would later set its own view over the one asked for now.
    flight.Stop();
    flight = {};
    if (!cameraTarget.CameraPosition()) {
        Engine::Log::Error("The camera target {} has no camera position to look from",
                           cameraTarget.GetObject().Path());
        return;
    }
    if (animated) {
        flight = StartRoutine(SetAnimatedCameraTargetAsync(cameraTarget));
    } else {
        // A view taken at once replaces any flight, which would otherwise go on moving the camera
        // with the orbit locked.
        if (animatedCameraControl) animatedCameraControl->StopFlight();
        if (freeCameraControl) {
            freeCameraControl->SetLocked(false);
            freeCameraControl->SetCameraView(
                cameraTarget.CameraPosition()->Position(), cameraTarget.Target().Position(),
                cameraTarget.MinDistance(), cameraTarget.MaxDistance(),
                cameraTarget.MinVerticalLimit(), cameraTarget.MaxVerticalLimit());
        }
    }
    // Raised at the request itself, so for a flight it comes before the camera has begun to move.
    // A target without a camera position returns earlier and raises nothing.
    OnCameraMoved();
}

void SceneCamera::SetSceneDefaultCameraTarget(bool animated) {
    if (CameraTarget* target = CameraTarget::FindSceneDefaultCameraTarget()) {
        SetCameraTarget(*target, animated);
    }
}

Engine::Routine SceneCamera::SetAnimatedCameraTargetAsync(Engine::Ref<CameraTarget> cameraTarget) {
    co_await Engine::NextFrame();
    // The target is held by reference across the waits and may be gone after each, so it is tested
    // again every time.
    if (!cameraTarget || !cameraTarget->CameraPosition() || !freeCameraControl) co_return;
    freeCameraControl->SetLocked(true);
    if (animatedCameraControl) {
        animatedCameraControl->SetCameraView(cameraTarget->CameraPosition()->Position(),
                                             cameraTarget->Target().Position(),
                                             freeCameraControl->CurrentCameraTarget());
    }
    // The wait runs on time alone and does not ask the flight whether it has ended. Without an
    // `AnimatedCameraControl` the orbit is still locked for this long, and the view then changes
    // in one step.
    co_await Engine::Seconds(AnimatedCameraControl::Duration);
    // Unlocked before the target is tested again, so that a target lost during the flight does not
    // leave the orbit locked.
    freeCameraControl->SetLocked(false);
    if (!cameraTarget || !cameraTarget->CameraPosition()) co_return;
    // The orbit takes over at the flight's end point and also gets the distance and vertical
    // limits, which the flight was not given.
    freeCameraControl->SetCameraView(cameraTarget->CameraPosition()->Position(),
                                     cameraTarget->Target().Position(), cameraTarget->MinDistance(),
                                     cameraTarget->MaxDistance(), cameraTarget->MinVerticalLimit(),
                                     cameraTarget->MaxVerticalLimit());
}

void SceneCamera::HideCamera() { SetCameraEnabled(false); }

void SceneCamera::ShowCamera() {
    SetCameraEnabled(true);
    // The pointer went on moving while the orbit ignored it: a drag held through takes up from
    // here rather than jumping by all of that.
    if (freeCameraControl) freeCameraControl->RestartUserInput();
}

void SceneCamera::SetCameraEnabled(bool enabled) {
    if (quarnCamera) quarnCamera->SetEnabled(enabled);
    if (audioListener) audioListener->SetEnabled(enabled);
}

}  // namespace Viewer
