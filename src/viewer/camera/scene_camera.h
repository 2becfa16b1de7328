#pragma once

#include "engine/scene/event.h"
#include "engine/scene/routine.h"
#include "viewer/host/command_targets.h"

namespace Engine {
class AudioListener;
class Camera;
}  // namespace Engine

namespace Viewer {

class AnimatedCameraControl;
class CameraTarget;
class FreeCameraControl;

/// The one camera of a viewer scene, through which the rest of the viewer moves it: it takes the
/// view of a `CameraTarget` at once, or by a flight during which the orbit ignores the user. Its
/// object also carries the camera, the audio listener, a `FreeCameraControl` and an
/// `AnimatedCameraControl`. Unusable until `Init` has run.
class SceneCamera final : public CameraCommands {
public:
    /// Raised by each view request and in each frame in which the user moved the view.
    Engine::Event<> CameraMoved;

    /// That of the loaded scenes, searched for on every call; null when there is none.
    static SceneCamera* Instance();

    /// Takes its object's components, then the view of the scene's default target if it has one.
    void Init();

    Engine::Camera* QuarnCamera() const { return quarnCamera.Get(); }

    /// A view taken at once also ends a flight under way and frees the orbit. A flight starts a
    /// frame after the request and lasts `AnimatedCameraControl::Duration`.
    void SetCameraTarget(CameraTarget& cameraTarget, bool animated);
    /// Does nothing when the scene has no camera target.
    void SetSceneDefaultCameraTarget(bool animated) override;

    /// While hidden the camera draws nothing, hears nothing and ignores the user.
    void HideCamera();
    /// Also takes up the pointer where it is now, so that the orbit does not jump.
    void ShowCamera();

    void OnCameraMoved() const { CameraMoved.Invoke(); }

private:
    Engine::Routine SetAnimatedCameraTargetAsync(Engine::Ref<CameraTarget> cameraTarget);
    void SetCameraEnabled(bool enabled);

    Engine::Ref<Engine::Camera> quarnCamera;
    Engine::Ref<Engine::AudioListener> audioListener;
    Engine::Ref<FreeCameraControl> freeCameraControl;
    Engine::Ref<AnimatedCameraControl> animatedCameraControl;
    Engine::RoutineHandle flight;
};

}  // namespace Viewer
